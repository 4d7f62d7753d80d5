/*
 * Sets the safe insets at start-up and again after a resize or a change of settings, as they scale
 * with the screen's width.
 */
#include "device/native/notch.h"

#include "device/settings.h"
#include "engine/render/screen.h"

#include <cmath>

namespace Tumbletile::Device
{

namespace
{

constexpr std::string_view NotchSetting = "notch";

// As shares of the screen's width.
constexpr float CutOut = 0.09f;
constexpr float GestureBar = 0.045f;

void FitNotch()
{
    const float width = Screen::Size().x;
    if (Settings::IsOn(NotchSetting))
        Screen::SetSafeInsets({.bottom = std::round(width * GestureBar), .top = std::round(width * CutOut)});
}

void OnSettingChanged(const std::string& key)
{
    // `FitNotch` leaves the insets alone while the setting is off, so they are cleared here.
    if (key == NotchSetting && !Settings::IsOn(NotchSetting))
        Screen::SetSafeInsets({});
    FitNotch();
}

}

std::vector<Rect> Cutouts()
{
    if (!Settings::IsOn(NotchSetting))
        return {};
    const Vector2 screen = Screen::Size();
    const float depth = std::round(screen.x * CutOut);
    // The middle third of the top edge: a screen of 1080 by 1920 gives a depth of 97, with the
    // corner at 360, 1823.
    return {Rect{screen.x / 3, screen.y - depth, screen.x / 3, depth}};
}

void ConnectNotch()
{
    FitNotch();
    Screen::OnResized().Add(FitNotch);
    Settings::OnChanged().Add(OnSettingChanged);
}

}
