#pragma once

#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel.h"

namespace Tumbletile
{

/// A row of 900 x 250 units in the middle of its parent. `operation` is what a tap does for a game not yet installed.
Ref<UiMoreGamesIconsPanel> BuildMoreGamesIconsPanel(Ui::Node parent,
                                                    UiMoreGamesAppIconButton::ClickOperationType operation);

}
