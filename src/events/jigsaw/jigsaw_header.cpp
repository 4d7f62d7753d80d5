/*
 * Draws the progress bar, the gifts and the countdown from the controller's record, and pays a
 * tier when the machine reports a placed piece that reaches it. The tier limits are worked out
 * from a fresh snapshot of the record each time, so nothing here has to be kept in step with it. A
 * gift button opens a preview box, which the per-frame touch check closes again on a press outside
 * it. The controller has to be set before the board is drawn or a button pressed; only the
 * countdown tolerates its absence.
 */
#include "events/jigsaw/jigsaw_header.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_properties.h"
#include "events/jigsaw/jigsaw_texts.h"
#include "kit/kit.h"
#include "metagame/rewards/reward_view_template.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr float RewardSize = 150;

}

void JigsawHeader::OnCreate()
{
    // The index is captured by value, so each button keeps its own tier. It counts from 0, and
    // ShowTierRewards adds the one that the tier numbers need.
    for (int index = 0; index < JigsawRules::TierCount; ++index)
        _ui.giftButtons.at(index)->OnClick.Add(this, [this, index] { ShowTierRewards(index); });
    _ui.rewardsObj->SetActive(false);
    _ui.infoButton->OnClick.Add(this, [this] { _controller->ShowInfoView(false); });
}

JigsawRules::Owned JigsawHeader::Owned() const
{
    const JigsawDataManager& record = _controller->Record();
    return {.placed = static_cast<int>(record.GetClaimedPieces().size()),
            .available = record.GetAmountOfAvailablePieces(),
            .completedRewards = record.GetCompletedRewards()};
}

void JigsawHeader::ShowPlaced(int placed, int total)
{
    // Both counts become floats before the division: 25 of 100 fills 0.25 of the bar, where whole
    // numbers would give 0 until the board is full. The total must not be 0.
    _ui.sliderImg->SetFillAmount(static_cast<float>(placed) / static_cast<float>(total));
    _ui.bannerText->SetText(Format("{0}/{1}", placed, total));
}

void JigsawHeader::SetUpView(int placed, float size)
{
    // The size is one side of the board, so 10 gives a total of 100.
    ShowPlaced(placed, static_cast<int>(size * size));
    ToggleGiftButtons(placed);
}

void JigsawHeader::ToggleGiftButtons(int placed)
{
    for (int tier = 1; tier <= JigsawRules::TierCount; ++tier)
        _ui.giftButtons.at(tier - 1)->Owner()->SetActive(JigsawRules::IsGiftShown(tier, placed));
}

void JigsawHeader::OnFixedUpdate()
{
    // With three tiers paid the countdown gives way to the finished text. The controller is tested
    // because this can run before SetController.
    const bool finished = _controller && _controller->Record().GetCompletedRewards() > 2;
    if (_controller)
        Kit::SetText(_ui.timerText, finished ? JigsawTexts::Finished() : Kit::Text(_controller->TimeRemainingString()));
}

void JigsawHeader::OnUpdate()
{
    HandleTouches();
}

Task<> JigsawHeader::CheckForReward(int placed, int delayBetweenPiecesMilliseconds)
{
    JigsawDataManager& record = _controller->Record();
    const int tier = GetNextRewardIndex(placed);
    // The record holds how many tiers are paid. With 1 paid, a piece that yields tier 2 pays it;
    // the next piece yielding tier 2 finds 2 paid and pays nothing.
    const bool reached = record.GetCompletedRewards() < tier;
    RewardList rewards;
    if (reached)
    {
        // Paid in the frame of the piece, so that a game closed during the wait or the chest loses nothing and a
        // later piece does not find its tier blocked.
        rewards = _controller->GetCastProperties().GetRewardsBaseOnTierIndex(tier);
        JigsawController::GrantRewards(rewards);
        record.SetCompletedRewards(tier);
    }
    ShowPlaced(placed, JigsawRules::BoardSize * JigsawRules::BoardSize);
    // The wait is the caller's delay plus 50 milliseconds, turned into seconds: 250 gives 0.3.
    // Only then do the gifts change, while the bar and the counter have already moved.
    co_await Delay((delayBetweenPiecesMilliseconds + 50) / 1000.0);
    ToggleGiftButtons(placed);
    // The chest is awaited, so the caller places no further piece until it has been shown.
    if (reached)
        co_await _controller->ShowVisualReward(std::move(rewards),
                                               JigsawProperties::GetChestViewBasedOnTierIndex(tier));
}

// The preview of a tier's rewards.

void JigsawHeader::ShowTierRewards(int tierIndex)
{
    // Clears the cells of an earlier preview; without this, opening a second gift would add its
    // rewards to the first one's.
    ReleaseResources();
    // Under its gift, but inside the header; worked out on the screen, whose y is up.
    const Rect area = Ui::RectTransform::Of(*Owner()).ScreenRect();
    Ui::RectTransform& box = Ui::RectTransform::Of(*_ui.rewardsObj);
    const Rect size = box.ScreenRect();
    const Rect gift = Ui::RectTransform::Of(*_ui.giftButtons.at(tierIndex)->Owner()).ScreenRect();
    // With a header from 0 to 1000 and a box 400 wide, the middle stays between 200 and 800, so a
    // gift centred at 950 gets its box at 800. The box must not be wider than the header, or the
    // clamp's bounds would cross. Half the box's height below the gift's lower edge makes the two
    // touch.
    const Vector2 middle = {
        std::clamp(gift.x + gift.width / 2, area.x + size.width / 2, area.x + area.width - size.width / 2),
        gift.y - size.height / 2};
    box.SetAnchoredPosition(box.ParentRect()->ScreenToLocal(middle));
    for (const BaseReward& reward : _controller->GetCastProperties().GetRewardsBaseOnTierIndex(tierIndex + 1))
    {
        const Ui::Node cell = Ui::Node(_ui.rewardsHolder).Child("Reward").Size(RewardSize);
        _activeRewardsViews.push_back(CreateRewardView(cell, reward, RewardSize));
    }
    OpenRewardsBox();
}

void JigsawHeader::OpenRewardsBox()
{
    Tweens::Kill(_ui.rewardsObj);
    _ui.rewardsObj->SetLocalScale(Vector3());
    _ui.rewardsObj->SetActive(true);
    // The box grows to 1.1 and settles at 1, in 0.3 seconds together. It counts as open only after
    // that, so touches during the growth cannot close it.
    Sequence::Create(this)
        .Append(Tweens::Scale(_ui.rewardsObj, 1.1f, 0.2f))
        .Append(Tweens::Scale(_ui.rewardsObj, 1, 0.1f))
        .AppendCallback([this] { _isBoxOpen = true; });
}

void JigsawHeader::HandleTouches()
{
    if (!_isBoxOpen)
        return;
    const Ui::RectTransform& box = Ui::RectTransform::Of(*_ui.rewardsObj);
    if (!Input::Touches().empty())
    {
        // One finger inside the box is enough to keep it open, whatever the others do. The pointer
        // is consulted only when there are no touches.
        for (const Touch& touch : Input::Touches())
        {
            if (box.ContainsScreenPoint(touch.position))
                return;
        }
        return CloseRewardBox();
    }
    if (Input::PointerDown() && !box.ContainsScreenPoint(Input::PointerPosition()))
        CloseRewardBox();
}

void JigsawHeader::CloseRewardBox()
{
    // Cleared before the shrinking starts, so that HandleTouches does not begin another close in
    // the following frames.
    _isBoxOpen = false;
    Tweens::Kill(_ui.rewardsObj);
    Sequence::Create(this).Append(Tweens::Scale(_ui.rewardsObj, 0, 0.2f)).AppendCallback([this] {
        _ui.rewardsObj->SetActive(false);
        ReleaseResources();
    });
}

void JigsawHeader::ReleaseResources()
{
    // Each view sits in a cell made for it alone, so the cell is destroyed and not just the view.
    for (const auto& view : _activeRewardsViews)
        view->Owner()->Parent()->Destroy();
    _activeRewardsViews.clear();
}

}
