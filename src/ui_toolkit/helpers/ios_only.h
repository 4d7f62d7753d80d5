#pragma once

#include "engine/scene/scene_object.h"

#include <string>

namespace Tumbletile
{

// What only iOS has, as Android answers it.

/// The button that explains the tracking permission. Android has no such permission, so it hides itself.
class AtTrackingPopupButton final : public Component
{
public:
    void OnStart() override { Owner()->SetActive(false); }
};

/// Switches the app's icon, of which Android has only one.
class AlternateIosAppIconManager
{
public:
    static bool SupportsAlternateIcons() { return false; }
    static std::string AppIconName() { return {}; }
    static std::string AlternateIconName() { return {}; }
    static void SetAlternateIconName(std::string_view) {}
    static void ResetToDefaultIcon() {}
};

}
