#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class TopHudPanel;

struct TopHudParts
{
    Ref<TopHudPanel> panel;
    Ui::Node coinIcon;
};

/// Fills its parent. Its counters follow the player's goods.
TopHudParts BuildHomeTopHud(Ui::Node parent);

}
