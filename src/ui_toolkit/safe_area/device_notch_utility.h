/*
 * Answers questions about screen insets by asking the provider afresh on each call, with nothing
 * cached here. The yes-or-no queries and the world-unit versions are derived from the pixel
 * queries, so they agree with them. A result can therefore change between calls when the screen
 * turns.
 */
#pragma once

#include "ui_toolkit/safe_area/notch_provider.h"

#include <string>

namespace Tumbletile
{

class Camera;

/// What the device covers at each edge of the screen, in pixels and in world units.
class DeviceNotchUtility
{
public:
    static float TopNotchHeight() { return Provider().TopNotchHeight(); }
    static float BottomNotchHeight() { return Provider().BottomNotchHeight(); }
    static float LeftNotchWidth() { return Provider().LeftNotchWidth(); }
    static float RightNotchWidth() { return Provider().RightNotchWidth(); }

    // An inset of exactly 0 means no notch; any positive value, even a fraction of a pixel, counts
    // as one.
    static bool HasTopNotch() { return TopNotchHeight() > 0; }
    static bool HasBottomNotch() { return BottomNotchHeight() > 0; }
    static bool HasLeftNotch() { return LeftNotchWidth() > 0; }
    static bool HasRightNotch() { return RightNotchWidth() > 0; }
    static bool HasNotch() { return HasTopNotch() || HasBottomNotch() || HasLeftNotch() || HasRightNotch(); }

    static float TopNotchHeightInWorldUnits(const Camera& camera) { return InWorldUnits(camera, TopNotchHeight()); }
    static float BottomNotchHeightInWorldUnits(const Camera& camera)
    {
        return InWorldUnits(camera, BottomNotchHeight());
    }
    // Widths use the same conversion as heights, which works from the screen's height for both.
    static float LeftNotchWidthInWorldUnits(const Camera& camera) { return InWorldUnits(camera, LeftNotchWidth()); }
    static float RightNotchWidthInWorldUnits(const Camera& camera) { return InWorldUnits(camera, RightNotchWidth()); }

    static std::string DebugString();

private:
    static const INotchProvider& Provider();
    static float InWorldUnits(const Camera& camera, float pixels);
};

}
