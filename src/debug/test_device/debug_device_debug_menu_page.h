#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Shows the device's id, and lets a tester switch the test-device mode off for the next launch.
class DebugDeviceDebugMenuPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "QA Device"; }

    void OnStart() override;
};

}
