#pragma once

#include <functional>
#include <string>

namespace Tumbletile
{

/// How to pay for a power-up with a rewarded video. Each callback may be empty.
struct RewardedPowerUpRequest
{
    std::string origin;
    /// Runs before the power-up is applied.
    std::function<void()> onRewardUser = {};
    std::function<void()> onAdCancelled = {};
    std::function<void()> onPreShowRewarded = {};
    /// Pauses the level and looks for a video first.
    bool showWaitPopupIfRewardUnavailable = false;
};

}
