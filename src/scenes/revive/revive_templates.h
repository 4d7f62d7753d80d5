/*
 * Builders for the two revive panels, both returned as ARevivePanel.
 */
#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class ARevivePanel;

Ref<ARevivePanel> BuildRevivePanel(Ui::Node parent);
Ref<ARevivePanel> BuildRevivePanelRewarded(Ui::Node parent);

}
