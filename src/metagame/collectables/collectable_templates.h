/*
 * Declares the builders of the collectable views, each placing its view under the given parent.
 */
#pragma once

#include "engine/ui/node.h"
#include "metagame/collectables/collectable_group_ui.h"

namespace Tumbletile
{

/// Both are 160 units square.
Ref<CollectableUITemplate> BuildCollectableView(Ui::Node parent);
Ref<CollectableGroupUITemplate> BuildCollectableGroupView(Ui::Node parent);

}
