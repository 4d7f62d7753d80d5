/*
 * Runs the plainer results screen from showing to dismissal. `Show` stores the level's data,
 * resets what the previous result left and starts the base class's show; `AfterShowPanel` then
 * creates the collected views and plays stars and views in one sequence. The end of that sequence
 * unlocks the continue button. Both ways of closing meet in `Dismiss`, but only `DisablePanel`
 * passes on the callback given to `Show`.
 */
#include "scenes/results/results_panel.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/helper/mrec_helper.h"
#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "app_core/events/event_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "events/car_race/car_race_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/layout_extensions.h"
#include "kit/labels.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectable_group_ui.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/timers/time_manager.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/uncaught.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

// Two tokens and one entry make 3 and get 46, two and two make 4 and get 25, and two and three
// make 5 and get 5.
int ResultsPanel::SpacingFor(int tokens, int entries)
{
    const int views = tokens + entries;
    if (views < 4)
        return FourOrLessCollectablesSpacing;
    return views == 4 ? FourCollectablesSpacing : FiveCollectablesSpacing;
}

ResultsPanel::ResultsPanel(Wiring wiring) : AResultsPanel(wiring.results), _ui(std::move(wiring)) {}

void ResultsPanel::OnCreate()
{
    AResultsPanel::OnCreate();
    const auto close = [this] {
        MrecHelper::Hide();
        DisablePanel({});
    };
    _parts.continueButton->OnClick.Add(this, close);
    _parts.closeButton->OnClick.Add(this, close);
}

void ResultsPanel::OnStart()
{
    AResultsPanel::OnStart();
    // The reveal moves the stars to their slots' centres, so their starting places are kept here
    // for the next show.
    for (const auto& star : _ui.stars)
        _starsStartPos.push_back(star->Owner()->LocalPosition());
}

void ResultsPanel::OnDestroy()
{
    _parts.continueButton->OnClick.Clear();
    AResultsPanel::OnDestroy();
}

void ResultsPanel::Show(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Callback onResultsPanelClose)
{
    _carRaceActive = false;
    _riverAdventureActive = false;
    _currentLevelRuntimeData = std::move(levelRuntimeData);
    // Runs on each call, so showing the same result twice would hand its stars to the leaderboard
    // twice.
    DEZLeaderBoardController::Get()->IncreaseStarsAndAddThemToLeaderBoard(_currentLevelRuntimeData->stars);

    _resultsPanelClose = std::move(onResultsPanelClose);
    // Paired with the `RemoveBan` in `Dismiss`, which must use the same type and key to end it.
    AdVisibilityBanManager::AddBan(ZQAdType::Banner, _resultsFooterBan);
    // Stays locked until `OnSequenceComplete`.
    SetButtonsInteractable(false);
    Kit::SetText(
        _ui.titleText,
        Localized("results_level_complete", "Level {0} complete!").With(_currentLevelRuntimeData->globalLevelIndex));
    _parts.timeNumberText->SetText(TimeManager::GetTimeFormatFromSeconds(_currentLevelRuntimeData->TimeRemaining()));

    // The references go first, so that the list never holds views whose objects are being
    // destroyed. The row is filled again only in `AfterShowPanel`.
    _collectablesView.clear();
    DestroyChildren(*_ui.collectablesParent->Owner());
    SetDefaultStars();
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::EndRound); });
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::EndGame); });

    // Needed here just to know whether there is anything to show; the views are made later from a
    // second query. A running event alone is enough to show the card, since it adds a token.
    const auto collected = _currentLevelRuntimeData->GetCollectedCollectables(false);
    _carRaceActive = CarRaceController::RaceStarted();
    const auto river = RiverAdventureDataManager::Get();
    _riverAdventureActive = river && river->GetShowWhatYouLose();
    SetupContainers(!collected.empty() || _riverAdventureActive || _carRaceActive);
    BeginShow(false);
}

void ResultsPanel::SetButtonsInteractable(bool interactable)
{
    // The close button is not touched, so the panel can be closed while the reveal is still
    // running.
    _parts.continueButton->SetInteractable(interactable);
}

void ResultsPanel::SetDefaultStars()
{
    for (std::size_t index = 0; index < _ui.stars.size(); ++index)
    {
        const auto star = _ui.stars[index]->Owner();
        star->SetActive(false);
        // Before `OnStart` no places have been recorded, and the stars then stay where they are.
        if (index < _starsStartPos.size())
            star->SetLocalPosition(_starsStartPos[index]);
    }
}

void ResultsPanel::SetupContainers(bool collectedItemsActive)
{
    _ui.collectedItemsContainer->SetActive(collectedItemsActive);
    Ui::RectTransform::Of(*_ui.starsContainer)
        .SetAnchoredPosition(collectedItemsActive ? _ui.starsContainerNormalPosition
                                                  : _ui.starsContainerNoCollectablesPosition);
    Ui::RectTransform::Of(*_ui.timerContainer)
        .SetAnchoredPosition(collectedItemsActive ? _ui.timerContainerNormalPosition
                                                  : _ui.timerContainerNoCollectablesPosition);
}

// The order of calls is the order of the reveal, because the sequence times each view by its index
// in the list. The view comes back active, and callers hide it after its setup.
template <class View>
Ref<View> ResultsPanel::AddView(const Template<View>& viewTemplate)
{
    const auto view = Instantiate(viewTemplate, _ui.collectablesParent->Owner());
    view->Owner()->SetLocalPosition({});
    _collectablesView.emplace_back(view);
    return view;
}

// Rebuilds the row from nothing: event tokens first, then single things, then groups. All views
// end up inactive, and the sequence turns each one on when its turn comes.
void ResultsPanel::CreateCollectables(const std::vector<CollectableData>& collectablesData)
{
    _collectablesView.clear();
    DestroyChildren(*_ui.collectablesParent->Owner());

    int tokens = 0;
    // The sprite is a reference into `_ui`, which outlives the loop, so nothing is copied.
    struct Token
    {
        bool active;
        const Sprite& sprite;
        const char* name;
    };
    for (const Token& token : {Token{_carRaceActive, _ui.raceCarToken, "RaceToken"},
                               Token{_riverAdventureActive, _ui.riverAdventureToken, "RiverToken"}})
    {
        if (!token.active)
            continue;
        const auto view = AddView(_ui.collectableUITemplate);
        view->Owner()->SetName(token.name);
        view->Setup(token.sprite, 1, true, true);
        view->Owner()->SetActive(false);
        ++tokens;
    }

    // At most two tokens can be in the row here, which is below four, so the widest spacing
    // applies without a calculation.
    if (collectablesData.empty())
    {
        _ui.collectablesParent->SetSpacing(FourOrLessCollectablesSpacing);
        return Ui::Layout::RebuildNow(Ui::RectTransform::Of(*_ui.collectablesParent->Owner()));
    }
    _ui.collectablesParent->SetSpacing(
        static_cast<float>(SpacingFor(tokens, static_cast<int>(collectablesData.size()))));

    const auto plan = CollectableViewsPlan::Of(collectablesData);
    for (const CollectableData& entry : plan.single)
    {
        const auto view = AddView(_ui.collectableUITemplate);
        view->Setup(entry.Icon(), entry.AmountCollected(), true, false);
        view->Owner()->SetActive(false);
    }
    // A group is shown as one view with its first member's icon and the members' total. `front()`
    // requires that no group is empty.
    for (const auto& members : plan.groups)
    {
        const auto view = AddView(_ui.collectableGroupUITemplate);
        view->Setup(members.front().GroupIcon(), CollectableViewsPlan::TotalCollected(members), true, members, false);
        view->Owner()->SetActive(false);
    }
    Ui::Layout::RebuildNow(Ui::RectTransform::Of(*_ui.collectablesParent->Owner()));
}

Task<> ResultsPanel::AfterShowPanel()
{
    _parts.mainResultScreenCanvas->SetAlpha(1);
    // Must precede the sequence, which takes its tweens from the views created here.
    CreateCollectables(_currentLevelRuntimeData->GetCollectedCollectables(false));

    // A count above the number of star objects is cut to it: 5 stars with 3 objects reveal 3. At
    // zero the loop is skipped.
    const int stars = std::min(_currentLevelRuntimeData->stars, static_cast<int>(_ui.stars.size()));
    _animationSequence = Sequence::Create(this).SetUnscaled();
    for (int index = 0; index < stars; ++index)
    {
        const auto star = _ui.stars.at(static_cast<std::size_t>(index))->Owner();
        const Vector3 scale = star->LocalScale();
        // Appended tweens follow one another, so three stars start at 0, 0.3 and 0.6 s, each
        // shrinking from one and a half times its size. The star turns visible only when its tween
        // starts. The lambda runs after the loop has moved on, hence the copies.
        _animationSequence.Append(Tweens::Scale(star, scale, ElementAnimDuration).From(scale * 1.5f).OnStart([=] {
            star->SetActive(true);
            if (index == 1)
                DezAudioManager::Get()->BigStar();
            else
                DezAudioManager::Get()->SmallStar();
        }));
        // Inserted at the time its scaling starts, so that each star moves and shrinks together:
        // index 2 moves from 0.6 to 0.9 s.
        _animationSequence.Insert(static_cast<float>(index) * ElementAnimDuration,
                                  Tweens::LocalMove(star, {}, ElementAnimDuration));
    }
    // The first view appears along with the last star: three stars give 2 * 0.3 = 0.6 s, and the
    // second view follows at 0.9 s. The `max` keeps the start at 0 when there are no stars.
    const float collectablesStart = static_cast<float>(std::max(stars - 1, 0)) * ElementAnimDuration;
    for (std::size_t index = 0; index < _collectablesView.size(); ++index)
    {
        const auto view = _collectablesView[index]->Transform();
        _animationSequence.Insert(
            collectablesStart + static_cast<float>(index) * ElementAnimDuration,
            Tweens::Scale(view, view->LocalScale(), ElementAnimDuration).From(Vector3::Zero()).OnStart([view] {
                view->SetActive(true);
            }));
    }
    // Emptying the handle on a kill keeps the test in `Dismiss` truthful.
    _animationSequence.OnComplete([this] { OnSequenceComplete(); }).OnKill([this] { _animationSequence = {}; });
    _animationSequence.Play();
    // The task is complete at once and does not wait for the reveal; what must follow the reveal
    // belongs in `OnSequenceComplete`.
    return CompletedTask();
}

void ResultsPanel::OnSequenceComplete()
{
    // Loops over a copy, so an `OnShown` that leads to a change of the list cannot invalidate the
    // iteration.
    for (const auto& view : std::vector(_collectablesView))
        view->OnShown();
    Guarded([] { MrecHelper::ShowOnBottom(); });
    Guarded([] { EventManager::Instance().EmitOnCanDistractUser(); });
    SetButtonsInteractable(true);
}

void ResultsPanel::DisablePanel(Callback callback)
{
    Dismiss(std::move(callback), _resultsPanelClose);
}

void ResultsPanel::OnNewGame()
{
    // Runs even when the panel is not shown yet. The empty callbacks below keep the stored close
    // callback from running.
    StopShow();
    if (IsShown())
        Dismiss({}, {});
}

void ResultsPanel::Dismiss(Callback callback, const Callback& beforeHiding)
{
    // Closed during the reveal, the rest of it would show the rectangle over whatever comes next.
    if (_animationSequence)
        _animationSequence.Kill();
    // The ban ends before `beforeHiding` runs, so that callback already finds it lifted.
    // `callback` is handed to the hiding itself.
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _resultsFooterBan);
    if (beforeHiding)
        beforeHiding();
    HidePanel(std::move(callback));
}

}
