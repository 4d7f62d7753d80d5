/*
 * Supplies the default behaviour that puzzles inherit: extra time for a revive, a star rating and
 * the analytics of rewarded videos. The rating depends only on the level's time limit and the time
 * left. The video events add the current level indices when they are sent.
 */
#include "metagame/level/a_gameplay_manager.h"

#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"

namespace Tumbletile
{

namespace
{

constexpr float ThreeStarsShare = 0.6f;
constexpr float TwoStarsShare = 0.3f;

/// The level is looked up when the event is sent, which may be later.
void SendWithLevel(std::function<void(int levelIndex, int refLevelIndex)> send)
{
    DEZAnalyticsController::SendEvent([send = std::move(send)] {
        const auto hub = DataManager::Get();
        send(hub->GlobalLevelIndex(), hub->CurrentLevelIndexInProgression());
    });
}

}

// A player who is above the completion threshold gets the larger default, 45 seconds against 15. A
// puzzle can change both values or override the method.
int AGameplayManager::GetExtraTimeToAddForReviveUsingRewarded() const
{
    return LevelIsAboveCompletionThreshold() ? _extraTimeForReviveAboveLevelCompletionThreshold
                                             : _extraTimeForReviveBelowLevelCompletionThreshold;
}

int AGameplayManager::CalculateStars(const LevelRuntimeData& currentLevelRuntimeData) const
{
    return CalculateStarsBasedOnTimeRemaining(currentLevelRuntimeData);
}

int AGameplayManager::CalculateStarsBasedOnTimeRemaining(const LevelRuntimeData& currentLevelRuntimeData)
{
    // The threshold is cut to a whole number. For a limit of 101 the shares 60.6 and 30.3 become
    // 60 and 30, so 60 left gives three stars, 59.9 gives two and 29.9 gives one.
    const auto hasLeft = [&](float share) {
        const int threshold = static_cast<int>(static_cast<float>(currentLevelRuntimeData.adjustedLevelTime) * share);
        return currentLevelRuntimeData.TimeRemaining() >= static_cast<float>(threshold);
    };
    if (hasLeft(ThreeStarsShare))
        return MostStars;
    return hasLeft(TwoStarsShare) ? 2 : 1;
}

void AGameplayManager::OnUserClickedToSeeRewardedVideoAnalytic(std::string originForAnalytics) const
{
    // Binding fills the leading origin argument, and the two level indices follow when the event
    // is sent.
    SendWithLevel(std::bind_front(Analytics::SendRewardedStart, std::move(originForAnalytics)));
}

void AGameplayManager::OnRewardedAdShowAnalytic(std::string originForAnalytics) const
{
    SendWithLevel(std::bind_front(Analytics::SendRewardedDisplay, std::move(originForAnalytics)));
}

void AGameplayManager::OnRewardedAdClosedAnalytic(std::string originForAnalytics, bool isFastRewarded) const
{
    // A lambda is needed here because the flag comes after the indices, where bind_front cannot
    // place it.
    SendWithLevel([origin = std::move(originForAnalytics), isFastRewarded](int levelIndex, int refLevelIndex) {
        Analytics::SendRewardedEnd(origin, levelIndex, refLevelIndex, isFastRewarded);
    });
}

}
