#pragma once

#include "engine/ui/node.h"

#include <vector>

namespace Tumbletile
{

class BaseChallengeController;
class BoosterPanel;
class HomeScreenPanel;

/// Builds every challenge, event and sale, with its panels on the canvas.
std::vector<Ref<BaseChallengeController>> BuildChallenges(Ui::Node canvas, const Ref<HomeScreenPanel>& home,
                                                          const Ref<BoosterPanel>& boosterPanel);

}
