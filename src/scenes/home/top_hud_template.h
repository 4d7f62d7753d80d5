#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class TopHudPanel;

struct HomeTopHudParts
{
    Ref<TopHudPanel> panel;
    Ui::Node coinIcon;
};

/// Fills its parent. Its counters follow the player's goods.
HomeTopHudParts BuildHomeTopHud(Ui::Node parent);

}
