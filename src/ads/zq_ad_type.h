#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// The kinds of ad that bans, statistics and paid events tell apart.
enum class ZQAdType
{
    Interstitial,
    RewardedVideo,
    MediumRect,
    Banner,
};
TUMBLETILE_ENUM_NAMES(ZQAdType, Interstitial, RewardedVideo, MediumRect, Banner);

}
