/*
 * Shows the river race in the booster panel's footer as a pager of small islands that follows the
 * stored record. Setup picks one of two views by the ShowWhatYouLose flag: the running race, paged
 * to the player's score, or the start page, whose button starts a race. _pending tells the button
 * which view is up. _currentIndex holds the page that OnFixedUpdate keeps snapping to, except
 * while _moving is set for an animated scroll.
 */
#include "events/river/river_adventure_footer.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "events/river/river_adventure_board_parts.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"

namespace Tumbletile
{

// The pager.

const Ref<SceneObject>& RiverAdventureFooterScroll::PageOf(int islandIndex) const
{
    // Islands 0 to 6 are on the first page, 7 to 13 on the second and 14 upwards on the third, so
    // island 7 already turns the page.
    if (islandIndex < 0)
        return _ui.pending;
    if (islandIndex < 7)
        return _ui.page1;
    return islandIndex < 14 ? _ui.page2 : _ui.page3;
}

Vector2 RiverAdventureFooterScroll::GetNewAnchoredPos(const Ref<SceneObject>& target) const
{
    // The current y is kept, so paging moves the content sideways only.
    const Vector2 before = _ui.scrollRect->Content()->AnchoredPosition();
    return {PositionCentering(*_ui.scrollRect, target).x, before.y};
}

void RiverAdventureFooterScroll::SnapToPosition(const Ref<SceneObject>& target)
{
    // Movement is stopped first, so that a scroll still under way does not carry the content off
    // the page just set.
    _ui.scrollRect->StopMovement();
    _ui.scrollRect->Content()->SetAnchoredPosition(GetNewAnchoredPos(target));
}

// The target is taken by value, because the coroutine goes on after the caller's argument may be
// gone.
Task<> RiverAdventureFooterScroll::ScrollToPosition(Ref<SceneObject> target)
{
    const Vector2 end = GetNewAnchoredPos(target);
    co_await NextFrame();
    const Ref<Ui::RectTransform> content = _ui.scrollRect->Content();
    co_await Tweens::Value<Vector2>(content, content->AnchoredPosition(), end, 0.5f, [content](Vector2 position) {
        content->SetAnchoredPosition(position);
    }).SetEase(Ease::InOutSine);
}

// The islands.

void RiverAdventureFooterIsland::SwapToBroken()
{
    // Without a broken sprite the image keeps what it shows.
    if (_ui.brokenSprite)
        _ui.islandImage->SetSprite(_ui.brokenSprite);
}

void RiverAdventureFooterIsland::SwapToNormal()
{
    if (_ui.normalSprite)
        _ui.islandImage->SetSprite(_ui.normalSprite);
}

Ref<SceneObject> RiverAdventureFooterIsland::GetSpawnPoint() const
{
    return _ui.spawnPoint ? _ui.spawnPoint : _ui.islandImage->Owner();
}

// The footer.

void RiverAdventureFooter::OnCreate()
{
    _ui.buttonDependingOnState->OnClick.Add(this, &RiverAdventureFooter::OnButton);
}

// Runs both before and after the panel is shown, so each step has to bear being repeated.
void RiverAdventureFooter::Setup()
{
    // Hiding comes first, so that the early return below leaves the footer hidden.
    HideAll();
    const auto controller = RiverAdventureController::Get();
    if (!controller || !controller->IsActive())
    {
        // The event may have ended since the footer was last shown, so a ban left from then is
        // lifted.
        AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _footerBan);
        return;
    }
    AdVisibilityBanManager::AddBan(ZQAdType::Banner, _footerBan);
    if (controller->Record().GetShowWhatYouLose())
    {
        _currentIndex = controller->Record().GetCurrentScore();
        SetupInProgressView();
    }
    else
    {
        // Below 0, PageOf gives the start page, so OnFixedUpdate holds the pager there.
        _currentIndex = -1;
        SetupPendingStartView();
    }
    _ui.masterParent->SetActive(true);
}

void RiverAdventureFooter::HideAll()
{
    _ui.masterParent->SetActive(false);
}

int RiverAdventureFooter::ProgressView()
{
    const auto controller = RiverAdventureController::Get();
    const int score = controller->Record().GetCurrentScore();
    for (int index = 0; index < std::ssize(_ui.listOfIslands); ++index)
    {
        // With a score of 3, islands 0 to 2 are broken, and the token stands on island 3, which is
        // still whole.
        if (index < score)
            _ui.listOfIslands[index]->SwapToBroken();
        else
            _ui.listOfIslands[index]->SwapToNormal();
    }
    const auto token = _ui.botToken->Owner();
    token->SetActive(true);
    // The score is used as an index, so the list needs an island for the highest score as well;
    // at() throws otherwise.
    token->SetParent(_ui.listOfIslands.at(static_cast<std::size_t>(score))->GetSpawnPoint(), Keep::LocalPose);
    token->SetLocalPosition({0, 15, 0});
    _ui.botToken->SetData(controller->GetPlayerToken());
    _pending = false;
    return score;
}

void RiverAdventureFooter::SetupInProgressView()
{
    _ui.scroller->GoToPosition(ProgressView());
}

void RiverAdventureFooter::SetupPendingStartView()
{
    _ui.botToken->Owner()->SetActive(false);
    _ui.scroller->GoToPending();
    _pending = true;
}

void RiverAdventureFooter::OnButton()
{
    if (_pending)
        StartRoutine(StartFromFooter());
    else
        ShowPanels();
}

Task<> RiverAdventureFooter::StartFromFooter()
{
    // When no race starts, nothing here has changed and the button still offers the start.
    if (!RiverAdventureController::Get()->StartRaceFromFooter())
        co_return;
    _currentIndex = 0;
    // Raised before the scroll; otherwise OnFixedUpdate would snap to the page of island 0 and the
    // slide would not be seen.
    _moving = true;
    const int score = ProgressView();
    co_await _ui.scroller->ScrollToSection(score);
    _moving = false;
}

void RiverAdventureFooter::ShowPanels()
{
    RiverAdventureController& controller = *RiverAdventureController::Get();
    if (controller.Record().GetRaceLost() && controller.Record().GetIsExpired())
        controller.OpenEndedPanel(false);
    else
        controller.OpenMainPanel();
}

void RiverAdventureFooter::OnFixedUpdate()
{
    if (!_moving && _ui.masterParent->ActiveInHierarchy())
        _ui.scroller->GoToPosition(_currentIndex);
}

void RiverAdventureFooter::AfterClosePanel()
{
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _footerBan);
}

bool RiverAdventureWhatYouLose::CanBeShown() const
{
    const auto record = RiverAdventureDataManager::Get();
    return record && record->GetShowWhatYouLose();
}

}
