#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// The puzzle sale, with its record, its panels, its board, its button, and the test menu of all the weekly sales.
Ref<BaseChallengeController> BuildPuzzleSale(Ui::Node parent, const Ref<HomeScreenPanel>& home);

}
