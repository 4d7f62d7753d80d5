#pragma once

#include <functional>
#include <string>

namespace Tumbletile
{

/// One wish for a rewarded video. Any callback may be empty.
struct RewardedVideoRequest
{
    std::function<void()> onRewardUser = {};
    /// The player left early, or no video could be shown.
    std::function<void()> onAdCancelled = {};
    /// Where in the game it was asked for, for analytics.
    std::string origin = {};
    std::function<void()> onPreShowRewarded = {};

    /// Only the ad edition reports the close.
    std::function<void(bool isFastRewarded)> onAdClosed = {};
    /// Runs last when no video could be shown, in either edition.
    std::function<void()> onNotAvailable = {};
    /// Tell the player when there is no video. `onAdCancelled` then waits for the message's button.
    bool shouldShowMessage = true;
};

}
