#pragma once

#include "debug/floating/debug_floating_page.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// What every floating page is made of. The page's component goes on `root`, and its rows into the column `panel`,
/// which scrolls inside the picture `frame` when it is taller than the room below the button.
struct FloatingPageParts
{
    Ui::Node root;
    Ui::Node frame;
    Ui::Node panel;
    DebugFloatingPage::Wiring wiring;
};

/// The button is named after its caption, and starts at `position` from the middle of the screen.
FloatingPageParts BuildFloatingPageParts(const std::string& caption, Vector2 position);

/// Where the button of the game's `index`th floating page starts, so that no button of the home screen lies under it.
Vector2 FloatingPageButtonPlace(int index);

}
