/*
 * Drives a chest button whose numbers come from `ChestChallengeDataManager`, picking stars or
 * levels by the chest it was built for. A change is either drawn at once or marked in
 * `_willAnimate`, and the bar keeps its old look until `AnimatePendingChange` plays the fill.
 * `AutoAnimateReward` opens a full chest and shows what it held.
 */
#include "challenges/chests/base_chest_home_button.h"

#include "challenges/chests/chest_challenge_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/rewards/reward_animation_properties.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <algorithm>

namespace Tumbletile
{

void BaseChestHomeButton::RemoveNoneRewardsFromChest(RewardList& rewards)
{
    std::erase_if(rewards, [](const BaseReward& reward) {
        return reward.First().itemIdToReward.itemId == ConstantsDEZ::NONE_ID;
    });
}

void BaseChestHomeButton::Initialize(Ref<ChestChallengeDataManager> challengeDataManager)
{
    // Stored first, because `UpdateChestValues` reads the progress through it.
    _chestChallengeDataManager = std::move(challengeDataManager);
    _parts.openChestButton->OnClick.Add(this, &BaseChestHomeButton::OnButtonClick);
    UpdateChestValues(true);
}

bool BaseChestHomeButton::IsStarChest() const
{
    return _chest == AnimationOrigin::STAR_CHEST;
}

Progress BaseChestHomeButton::CurrentProgress() const
{
    return IsStarChest() ? _chestChallengeDataManager->StarProgress() : _chestChallengeDataManager->LevelProgress();
}

void BaseChestHomeButton::OnButtonClick() const
{
    DezAudioManager::Get()->PopupOpenButtonPressed();
    DuriRadiDurozavEventsManager::Get()->OpenChestsPanel(IsStarChest() ? ConstantsDEZ::STAR_CHEST_KEY
                                                                       : ConstantsDEZ::LEVEL_CHEST_KEY);
}

void BaseChestHomeButton::UpdateChestValues(bool instant)
{
    _willAnimate = !instant;
    // The old count stays on screen as the animation's starting point. `BeforeShowPanel` passes a
    // waiting change through here again, so showing the panel does not use it up.
    if (!instant)
        return;
    const Progress progress = CurrentProgress();
    _currentAmount = progress.collected;
    _parts.progressBar->FillAmount(progress.Fraction());
    ShowCount(progress);
    ShowColor(progress);
}

void BaseChestHomeButton::ShowCount(Progress progress) const
{
    // Caps the label alone: 12 collected of 10 required is shown as 10. The argument is a copy, so
    // the caller's value is untouched.
    progress.collected = std::min(progress.collected, progress.required);
    _parts.collectedRequiredAmountText->SetText(progress.Text());
}

void BaseChestHomeButton::ShowColor(Progress progress) const
{
    _parts.progressBar->SetProgressBarColor(progress.IsFull() ? _parts.completedProgressColor : _parts.inProgressColor);
}

Sequence BaseChestHomeButton::CreateFillSequence()
{
    // The callbacks hold this snapshot, so they show the count from the moment of creation even if
    // the chest changes meanwhile.
    const Progress progress = CurrentProgress();
    const float seconds = _parts.timings.fillProgressBarDuration;
    _currentAmount = progress.collected;
    return Sequence::Create(this)
        .Append(_parts.progressBar->FillAmountAnimationSequence(progress.Fraction(), seconds))
        .AppendCallback([this, progress] { ShowColor(progress); })
        .InsertCallback(seconds / 2, [this, progress] { ShowCount(progress); });
}

Task<> BaseChestHomeButton::AnimatePendingChange()
{
    // The flag is cleared before the wait, so a second call during the fill plays nothing.
    if (std::exchange(_willAnimate, false))
        co_await CreateFillSequence();
}

Task<> BaseChestHomeButton::AutoAnimateReward()
{
    if (!CurrentProgress().IsFull())
        co_return;
    // Paid before the animation, so that closing the game halfway loses nothing.
    RewardList rewards =
        IsStarChest() ? _chestChallengeDataManager->OpenStarChest() : _chestChallengeDataManager->OpenLevelChest();
    // The full list has already gone to the inventory; this trims the copy to be shown.
    RemoveNoneRewardsFromChest(rewards);
    co_await DuriRadiDurozavView::Get()->ShowChestAnimation(_chest, std::move(rewards), true, _parts.chestIcon);
}

}
