#include "debug/pages/event_manager_debug_menu.h"

#include "app_core/events/event_manager.h"
#include "debug/controls/display_controls.h"
#include "debug/menu/debug_menu_system.h"

namespace Tumbletile
{

void EventManagerDebugMenu::OnStart()
{
    static constexpr const char* Mode = "debug page";
    static constexpr const char* Separator = "---------------";
    EventManager& hub = EventManager::Instance();

    AddButton("Game Round Started", [&hub] { hub.EmitGameRoundStarted(Mode); });
    AddButton("Game Round Finished", [&hub] { hub.EmitGameRoundFinished(Mode, 0); });
    AddButton("End Game", [&hub] { hub.EmitGameEnded(); });
    AddButton("Can Distract User", [this] { CanDistractUser(); }, "CanDistractUser");
    AddText(Separator, Separator);
    const Ref<TextControl> listing = AddLongText("Upcoming Distractions", hub.LogOfDistractions());
    AddButton("Refresh list", [listing, &hub] { listing->SetValue(hub.LogOfDistractions()); });
}

void EventManagerDebugMenu::CanDistractUser()
{
    MenuSystem()->CloseMenu();
    EventManager::Instance().EmitOnCanDistractUser();
}

}
