#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

class InGameDebugPopupCustom;

/// Loads the log console, on a test device only.
class DebugConsoleManager
{
public:
    /// Empty unless the console has been loaded.
    static Ref<InGameDebugPopupCustom> LogPopup();

    /// Start-up hook after the first scene. The test-device switch exists from its first use, so nothing waits for it.
    static void Initialize();
    /// Makes the console, whatever the device.
    static void SetupRequirements();
};

/// Shows the console's popup on demand.
class DebugConsoleDebugMenuPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "In Game Console"; }
    void OnStart() override;
};

}
