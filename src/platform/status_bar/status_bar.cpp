/*
 * Shows the status bar at start-up when the app's configuration asks for it and the screen has a
 * cut-out near its top.
 */
#include "platform/status_bar/status_bar.h"

#include "app_core/declination/app_declination_manager.h"
#include "device/native/notch.h"
#include "engine/render/screen.h"
#include "platform/status_bar/status_bar_android.h"

#include <algorithm>

namespace Tumbletile::StatusBar
{

void Initialize()
{
    const bool isVisible = AppDeclinationManager::Current()->showStatusBar && DoesTopCutoutExist();
    StatusBarAndroid::Applier().SetStatusBarVisibility(isVisible).Apply();
}

bool DoesTopCutoutExist()
{
    return DoesTopCutoutExist(Device::Cutouts(), Screen::Size().y);
}

bool DoesTopCutoutExist(std::span<const Rect> cutouts, float screenHeight)
{
    // On a screen 2000 high a cut-out must start above 1600: one at y 1900 counts, one at 100 does
    // not.
    constexpr float TopShare = 0.8f;
    return std::ranges::any_of(cutouts, [&](const Rect& cutout) { return cutout.y > TopShare * screenHeight; });
}

}
