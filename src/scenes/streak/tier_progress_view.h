#pragma once

#include "scenes/streak/streak_item_views.h"

namespace Tumbletile
{

class WinningStreakTierAndTimeBehaviour;

/// A bar of counted wins between the tier whose reward is running and the tier in progress.
struct TierProgressView
{
    Ref<WinningStreakLevelViewDynamic> previousTierStreakView;
    Ref<Ui::Image> winningStreakPanelFillBar;
    Ref<Ui::Label> streakLevelTextProgress;
    Ref<WinningStreakLevelViewDynamic> nextTierStreakView;

    void ShowCrowns(const WinningStreakTierAndTimeBehaviour& rule, int tierCompleted, int streak) const;

    /// The rule's present progress. Once all tiers are completed the bar is full and the text stays.
    void ShowProgress(const WinningStreakTierAndTimeBehaviour& rule) const;
    void ShowProgressText(int progress, int required) const;
};

}
