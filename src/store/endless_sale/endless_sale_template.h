#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;

/// The endless sale, with its record, its panels, its row of offers and its button.
Ref<BaseChallengeController> BuildEndlessSale(Ui::Node parent);

}
