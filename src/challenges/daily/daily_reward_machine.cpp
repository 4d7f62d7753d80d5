/*
 * Shows the seven-day cycle and pays one gift a day. UpdateView turns the stored streak and
 * today's claim into row states and remembers which row is today's. OnClaimGift pays that
 * remembered row, updates the record and calls UpdateView again. The view must therefore be up to
 * date before a claim, or the wrong row would be paid.
 */
#include "challenges/daily/daily_reward_machine.h"

#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/daily/daily_reward_properties.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Tumbletile
{

namespace
{

constexpr int DaysInCycle = 7;

}

void DailyRewardMachine::Initialize(Ref<DailyRewardController> controller, Ref<ButtonScreenManager> home,
                                    Ref<ButtonScreenManager> results,
                                    ADailyReward::NoRewardedAction noRewardedAvailableAction)
{
    ADailyRewardMachine::Initialize(std::move(controller), std::move(home), std::move(results),
                                    std::move(noRewardedAvailableAction));
    _claimButton->OnClick.Add(this, [this] { OnClaimGift(CurrentTicks()); });
}

void DailyRewardMachine::UpdateView()
{
    const DailyRewardDataManager& record = Controller().Record();
    const bool claimed = record.GetRewardClaimedToday();
    // The day shown as today: the one just claimed, or the one to claim.
    const int current =
        std::max(0, claimed ? record.GetCurrentDailyRewardStreak() - 1 : record.GetCurrentDailyRewardStreak());
    // With a streak of 9 and no claim yet, current is 9, first is 8 and today is 2: the rows read
    // days 8 to 14 and the third is highlighted. Once claimed, the streak is 10, current stays 9,
    // and the same row shows as claimed.
    const int first = current / DaysInCycle * DaysInCycle + 1;
    const int today = current % DaysInCycle;

    const DailyRewardProperties& properties = Controller().GetCastProperties();
    for (int row = 0; row < std::ssize(Rows()); ++row)
    {
        DailyRewardState state = DailyRewardState::Inactive;
        if (row < today)
            state = DailyRewardState::Claimed;
        else if (row == today)
        {
            _todayDayNumber = today;
            state = claimed ? DailyRewardState::Claimed : DailyRewardState::Highlight;
        }
        Rows()[row]->Setup({
            .rewardId = row,
            .dayNumber = first + row,
            .rewards = properties.GetDayStreakReward(row),
            .state = state,
            .claimAction = [this](std::int64_t ticks) { OnClaimGift(ticks); },
        });
    }
    _claimButton->Owner()->SetActive(!claimed);
    _alreadyClaimedText->SetActive(claimed);
    _machine.nextRewardHolder->SetActive(claimed);
    UpdateButtons();
}

void DailyRewardMachine::OnClaimGift(std::int64_t ticks)
{
    // The claim in the record turns away a second tap, whether it comes from the button or from a
    // row.
    DailyRewardDataManager& record = Controller().Record();
    if (record.GetRewardClaimedToday())
        return;
    // All of it lands in this frame's commit, so a claim is stored whole or not at all.
    Grant(Controller().GetCastProperties().GetDayStreakReward(_todayDayNumber));
    record.SetRewardClaimedToday(true);
    record.IncreaseDailyRewardStreak();
    record.SetLastTimeTokenCollected(ticks);
    AnnounceClaim();
    // Comes after the record's changes, since the view is worked out from them.
    UpdateView();
}

}
