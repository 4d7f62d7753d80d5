/*
 * Makes the requested number of buttons from a template and decides whether they go into the grid
 * or the scrolling row.
 */
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_factory.h"

#include "foundation/logging/debug.h"

namespace Tumbletile
{

void UiMiniStoreIconsPanelFactory::Initialize(int amount)
{
    // Without a template, the earlier buttons and the scroll choice stay as they were.
    if (!_ui.templateIconButton)
    {
        Debug::LogError("Tumbletile::UiMiniStoreIconsPanelFactory: Invalid Template Object");
        return;
    }
    for (const auto& button : std::exchange(_buttons, {}))
        button->Owner()->Destroy();

    // Nine buttons still use the grid; ten scroll, unless the expand method is on.
    _scrolls = amount > MaxInRow && !_ui.useExpandMethod;
    for (int index = 0; index < amount; ++index)
        _buttons.push_back(Instantiate(_ui.templateIconButton, _scrolls ? _ui.contentLandscape : _ui.content));
}

}
