#pragma once

#include <functional>
#include <string>
#include <vector>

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
    std::vector<std::string> powerUps = {};
    /// Pauses the level and looks for a video first.
    bool showWaitPopupIfRewardUnavailable = false;
};

}
