#pragma once

#include "engine/math/vector.h"
#include "runtime/enum_names.h"

namespace Tumbletile::Device
{

enum class AdFormat
{
    Banner,
    Mrec,
    Interstitial,
    Rewarded,
};
TUMBLETILE_ENUM_NAMES(AdFormat, Banner, Mrec, Interstitial, Rewarded);

float PixelsPerDp();
/// The footer is as wide as the screen, and higher on a tablet.
float BannerHeightDp();
constexpr Vector2 MrecSizeDp = {300, 250};

/// Added to the ads' layer. A phone's ad views lie over all that the game draws, the testers' menu too, which sorts
/// just under the system's dialogs.
constexpr int AboveDebugMenu = 2500;

constexpr bool IsFullscreen(AdFormat format)
{
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

/// Where a banner sits.
struct BannerPlacement
{
    enum class Kind
    {
        BottomCenter,
        TopCenter,
        AtPoint,
    };

    Kind kind = Kind::BottomCenter;
    /// Its top left corner, in pixels from the top left of the screen.
    Vector2 point = {};

    bool operator==(const BannerPlacement&) const = default;
};

}
