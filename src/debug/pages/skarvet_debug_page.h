#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

class MediatorEventCallTracker;

/// Shows whether the maker's own analytics service runs, in which mode and environment, the messages of its bus, its
/// keys masked, and what remote configuration says of it for the next launch.
class SkarvetDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Skarvet"; }
    void OnStart() override;

private:
    void ReadRemoteData();

    const MediatorEventCallTracker* _eventTracker = nullptr;
    std::string _skarvetRcData = "No data";
};

}
