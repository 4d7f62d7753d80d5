#pragma once

#include "debug/menu/debug_menu_page.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

/// Launches other apps, opens their store pages and asks whether they are installed.
class DeviceAppsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Device Apps"; }

    void OnStart() override;

private:
    void PollApplication();
    std::string PolledApplications() const;

    OrderedMap<std::string, bool> _pollMap;
};

}
