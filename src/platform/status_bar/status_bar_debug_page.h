#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Lets a tester switch the status bar and its colour by hand.
class StatusBarDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "StatusBar"; }
    void OnStart() override;
};

}
