/*
 * Runs a day of several claims, where the count of rows claimed today decides which row is
 * highlighted. A claim raises the count, pays the row and stamps the record; the last row also
 * closes the day and lengthens the streak. ClaimAnimation then lets the gifts rise, and UpdateView
 * shows the new state after it. Code that awaits WaitForUpdates is held by a flag that the rows
 * can set and that the end of a claim lowers.
 */
#include "challenges/daily/daily_reward_machine_rewarded_video.h"

#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/daily/daily_reward_properties.h"
#include "challenges/daily/daily_reward_with_rewarded_video.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

void DailyRewardMachineRewardedVideo::Initialize(Ref<DailyRewardController> controller, Ref<ButtonScreenManager> home,
                                                 Ref<ButtonScreenManager> results,
                                                 ADailyReward::NoRewardedAction noRewardedAvailableAction)
{
    _noRewardAvailableAction = std::move(noRewardedAvailableAction);
    // The base gets an empty action, as this machine keeps the real one and hands it to each row
    // in UpdateView.
    ADailyRewardMachine::Initialize(std::move(controller), std::move(home), std::move(results), {});
    _multipleDailyRewards.Load();
    _claimedRewardsAnimationParent->Owner()->SetActive(false);
    // Read before the alpha is set to 0, since the claim animation fades the layer to this value.
    _claimedRewardsAnimationParentAlpha = _claimedRewardsAnimationParent->GetColor().a;
    _claimedRewardsAnimationParent->SetAlpha(0);
}

Task<> DailyRewardMachineRewardedVideo::WaitForUpdates()
{
    while (_waitForUpdates)
        co_await NextFrame();
    _waitForUpdates = false;
}

// The date is checked as well, because an earlier day's count stays until UpdateView clears it.
// With four rows, one to three claimed today make the day partly claimed.
bool DailyRewardMachineRewardedVideo::IsDayPartlyClaimed() const
{
    const DailyRewardDataManager& record = Controller().Record();
    const bool claimedOnToday =
        AppTime::Get()->CurrentDateTime().Date() == DateTime(record.GetLastTimeTokenCollected()).Date();
    const int rows = RowsClaimedToday();
    return claimedOnToday && rows > 0 && rows < std::ssize(Rows());
}

void DailyRewardMachineRewardedVideo::UpdateView()
{
    const DailyRewardDataManager& record = Controller().Record();
    const DateTime today = AppTime::Get()->CurrentDateTime().Date();
    _multipleDailyRewards.HoldToRange(static_cast<int>(Rows().size()),
                                      today == DateTime(record.GetLastTimeTokenCollected()).Date());
    const bool claimed = record.GetRewardClaimedToday();
    int streak = record.GetCurrentDailyRewardStreak();
    if (claimed)
    {
        // A complete day fills the count, so that no row is highlighted. The streak already
        // includes today, so one is taken off to keep the day numbers that the rows had before the
        // last claim.
        _multipleDailyRewards.SetRewardsClaimedToday(static_cast<int>(Rows().size()));
        streak = std::max(0, streak - 1);
    }
    else if (today > DateTime(record.GetLastTimeTokenCollected()).Date())
        _multipleDailyRewards.SetRewardsClaimedToday(0);

    const int first = streak / 7 * 7 + 1;
    // Read after the corrections above. With 2 of 4 rows claimed, rows 0 and 1 show as claimed,
    // row 2 is highlighted and row 3 is inactive.
    const int rowsClaimed = RowsClaimedToday();
    const DailyRewardProperties& properties = Controller().GetCastProperties();
    for (int row = 0; row < std::ssize(Rows()); ++row)
    {
        DailyRewardState state = DailyRewardState::Inactive;
        if (row < rowsClaimed)
            state = DailyRewardState::Claimed;
        else if (row == rowsClaimed)
            state = DailyRewardState::Highlight;
        Rows()[row]->Setup({
            .rewardId = row,
            .dayNumber = first + row,
            .rewards = properties.GetDayStreakReward(row),
            .state = state,
            .claimAction = [this, row](std::int64_t ticks) { OnClaimGift(row, ticks); },
            .noRewardedAvailableAction = _noRewardAvailableAction,
            .getCurrentTicks = [] { return CurrentTicks(); },
            .setShouldWaitForUpdates = [this](bool wait) { ShouldWaitForUpdates(wait); },
        });
    }
    _machine.nextRewardHolder->SetActive(claimed);
    UpdateButtons();
}

void DailyRewardMachineRewardedVideo::OnClaimGift(int rewardId, std::int64_t ticks)
{
    DailyRewardDataManager& record = Controller().Record();
    // A row below the count is paid already: a second tap, or a video's reward that came late, pays nothing.
    if (record.GetRewardClaimedToday() || rewardId < RowsClaimedToday() || rewardId >= std::ssize(Rows()))
    {
        // No animation follows a refused claim, so the flag is lowered here; otherwise
        // WaitForUpdates would go on waiting.
        _waitForUpdates = false;
        return;
    }
    // All of it lands in this frame's commit, so a claim is stored whole or not at all.
    _multipleDailyRewards.SetRewardsClaimedToday(rewardId + 1);
    Grant(Controller().GetCastProperties().GetDayStreakReward(rewardId));
    if (rewardId + 1 == std::ssize(Rows()))
    {
        record.SetRewardClaimedToday(true);
        record.IncreaseDailyRewardStreak();
    }
    // UpdateView and IsDayPartlyClaimed compare this date with today's to tell whether the count
    // still holds.
    record.SetLastTimeTokenCollected(ticks);
    AnnounceClaim();
    StartRoutine(ClaimAnimation(rewardId));
}

Task<> DailyRewardMachineRewardedVideo::ClaimAnimation(int rewardId)
{
    const auto row = Rows().at(rewardId).As<DailyRewardWithRewardedVideo>();
    // The row shows as claimed at once, so that it cannot be tapped again while its gifts rise.
    row->SetState(DailyRewardState::Claimed);
    co_await AnimateRewardsInsidePopup(row);
    // The view waits for the gifts to finish rising, and the flag falls last, so that whoever
    // waits finds the rows up to date.
    UpdateView();
    _waitForUpdates = false;
}

Task<> DailyRewardMachineRewardedVideo::AnimateRewardsInsidePopup(Ref<DailyRewardWithRewardedVideo> row)
{
    if (!row)
        co_return;
    const Ref<SceneObject> layer = _claimedRewardsAnimationParent->Owner();
    // A copy rises in place of the gifts, so the row's own layout is not disturbed.
    const Ref<SceneObject> copy = row->RewardsParent()->CopyLook(layer);
    copy->SetPosition(row->RewardsParent()->Position());
    const auto group = copy->GetOrAdd<Ui::CanvasGroup>();
    layer->SetActive(true);

    const Sequence sequence = Sequence::Create(layer);
    sequence.Append(Tweens::Fade(_claimedRewardsAnimationParent, _claimedRewardsAnimationParentAlpha, 0.1f));
    const int children = copy->ChildCount();
    for (int child = 0; child < children; ++child)
    {
        const Ref<SceneObject> item = copy->Child(child);
        sequence.Insert(0.25f + 0.1f * static_cast<float>(child),
                        Tweens::LocalMoveY(item, item->LocalPosition().y + 150, 0.2f));
    }
    // Gifts start 0.1 seconds apart and rise for 0.2. With 3 gifts the last starts at 0.45 and
    // ends at 0.65; the fade then runs from 0.85 to 1.1.
    sequence.Insert(0.25f + 0.2f * static_cast<float>(children), Tweens::Fade(group, 0, 0.25f));
    // The tweens move and fade the copy, so it is destroyed after they end.
    co_await sequence.AsTask();

    _claimedRewardsAnimationParent->SetAlpha(0);
    copy->Destroy();
    layer->SetActive(false);
}

}
