#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;

/// The pick-one sale, with its record, its three panels, and its button.
Ref<BaseChallengeController> BuildPickOneSale(Ui::Node parent);

}
