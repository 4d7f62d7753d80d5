#pragma once

#include <string>

namespace Tumbletile
{

/// Which kinds of ad the player may be shown.
struct AdsPermissions
{
    bool isFooterAllowed = true;
    bool isMrecAllowed = true;
    bool isInterstitialAllowed = true;
    bool isRewardedAllowed = true;

    bool operator==(const AdsPermissions&) const = default;
    /// Rich text for the debug pages.
    std::string ToString() const;
};

}
