#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class ChestChallengeDataManager;

/// Builds the chests' record and panel, and gives both chests their buttons.
Ref<ChestChallengeDataManager> BuildChests(Ui::Node canvas);

}
