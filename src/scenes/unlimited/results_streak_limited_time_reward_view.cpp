/*
 * Extends the timed badge for the tiered streak: a tap opens the streak's information, and the
 * badge can outlast its countdown. `UpdateState` initialises the badge, follows the timer and then
 * decides separately on the countdown and the whole badge.
 */
#include "scenes/unlimited/results_streak_limited_time_reward_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/logging/debug.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"

namespace Tumbletile
{

void ResultsStreakLimitedTimeRewardView::Initialize()
{
    // `UpdateState` calls this every time, so the check keeps the handlers from being added twice.
    if (Initialized())
        return;
    GetStreakBehaviour();
    _ui.button->OnClick.Add(this, &ResultsStreakLimitedTimeRewardView::ShowWinningStreakPopup);
    // Sets the flag that the check above reads.
    ResultsLimitedTimeRewardView::Initialize();
}

void ResultsStreakLimitedTimeRewardView::GetStreakBehaviour()
{
    _streakBehaviour = DataManager::Get()->GetWinningStreakController().TierBehaviour();
    if (_streakBehaviour)
        _streakBehaviour->OnStreakResetCompletely.Add(this, [this] { UpdateState(false); });
    else
        Debug::LogError(
            "ResultsStreakLimitedTimeRewardView: WinningStreakBehaviour is not WinningStreakTierAndTimeBehaviour");
}

void ResultsStreakLimitedTimeRewardView::UpdateState(bool state)
{
    Initialize();
    // Without a tier behaviour the countdown counts as stopped, whatever the caller says.
    const bool isRunning = state && _streakBehaviour;
    FollowTimer(isRunning);
    _ui.timeRemainingView->SetActive(isRunning);
    if (isRunning)
        _badge.iconImage->SetSprite(DataManager::Get()->GetWinningStreakController().CurrentCrownSpriteBack());
    // With the timer stopped and one tier completed, the badge stays and its countdown is hidden;
    // with no tier completed, both go.
    Owner()->SetActive(isRunning || (_streakBehaviour && _streakBehaviour->GetTierCompleted() > 0));
}

void ResultsStreakLimitedTimeRewardView::ShowWinningStreakPopup()
{
    DuriRadiDurozavEventsManager::Get()->OpenWinningStreakInfoPopup();
}

}
