#pragma once

#include "engine/ui/node.h"

#include <vector>

namespace Tumbletile
{

class BaseChallengeController;
class BoosterPanel;
class HomeScreenPanel;

class GameConfiguration;

/// Names the class that each challenge's settings are read as, so that the remote overlay, which follows the links of
/// the base class, writes into the same object that the challenge reads. The game configuration calls it as it is
/// read, before anyone can follow one of its links.
void DeclareChallengeProperties(const GameConfiguration& game);

/// Builds every challenge, event and sale, with its panels on the canvas.
std::vector<Ref<BaseChallengeController>> BuildChallenges(Ui::Node canvas, const Ref<HomeScreenPanel>& home,
                                                          const Ref<BoosterPanel>& boosterPanel);

}
