/*
 * Names and colours a tab's toggle and passes its changes on with the tab's index.
 */
#include "debug/menu/debug_menu_tab.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace Tumbletile
{

void DebugMenuTab::Setup(const std::string& name, int tabIndex, bool isAvailableInProduction,
                         ValueChangedCallback callback, std::optional<Color> color)
{
    _isAvailableInProduction = isAvailableInProduction;
    Owner()->SetName(name + " tab");
    _wiring.text->SetText(name);
    // The new state is not passed on, so switching the selected tab off selects it again.
    _wiring.toggle->OnValueChanged.Add([callback, tabIndex] { callback(tabIndex); });
    if (!color)
        return;
    Ui::ColorBlock colors = _wiring.toggle->Colors();
    colors.normal = *color;
    _wiring.toggle->SetColors(colors);
}

void DebugMenuTab::SetSelected(bool selected) const
{
    // Notifying here would call the menu's OnTabSelected, which calls SetSelected again, without
    // end.
    _wiring.toggle->SetIsOnWithoutNotify(selected);
}

}
