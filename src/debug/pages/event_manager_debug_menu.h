#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Raises the service hub's round events by hand, and lists and runs its deferred popups.
class EventManagerDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Event Manager"; }

    void OnStart() override;

private:
    void CanDistractUser();
};

}
