/*
 * Shows progress between two tiers, reading sprites and counts from the tier rule.
 */
#include "scenes/streak/tier_progress_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile
{

void TierProgressView::ShowCrowns(const WinningStreakTierAndTimeBehaviour& rule, int tierCompleted, int streak) const
{
    // The clamp keeps the last tier on show once all are completed: with a maximum of 3, completed
    // tier 3 gives 3 and not 4.
    const int next = std::clamp(tierCompleted + 1, 0, rule.GetMaxStreak());
    nextTierStreakView->Setup(next, rule.GetCrownSpriteBack(next));

    const bool rewardIsRunning = streak >= 1 && streak <= tierCompleted;
    previousTierStreakView->Owner()->SetActive(rewardIsRunning);
    if (!rewardIsRunning)
        return;
    // Stays below the maximum, so the two crowns differ at the top: streak 3 of 3 shows 2 beside
    // 3.
    const int previous = std::min(streak, rule.GetMaxStreak() - 1);
    previousTierStreakView->Setup(previous, rule.GetCrownSpriteBack(previous));
}

void TierProgressView::ShowProgress(const WinningStreakTierAndTimeBehaviour& rule) const
{
    winningStreakPanelFillBar->SetFillAmount(rule.GetFillBarProgress());
    if (rule.AllTiersCompleted())
        return;
    const auto [progress, required] = rule.GetCurrentNumberOfLevelsToAdvanceTier();
    // Two of five counted wins read "2/5".
    ShowProgressText(progress, required);
}

void TierProgressView::ShowProgressText(int progress, int required) const
{
    streakLevelTextProgress->SetText(Format("{0}/{1}", progress, required));
}

}
