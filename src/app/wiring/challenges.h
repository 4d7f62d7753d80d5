#pragma once

#include "engine/ui/node.h"

#include <vector>

namespace Tumbletile
{

class BaseChallengeController;
class BoosterPanel;
class HomeScreenPanel;

/// Start-up hook, before the first scene: names the class that each challenge's settings are read as, so that the
/// remote overlay, which follows the links of the base class, writes into the same object that the challenge reads.
void DeclareChallengeProperties();

/// Builds every challenge, event and sale, with its panels on the canvas.
std::vector<Ref<BaseChallengeController>> BuildChallenges(Ui::Node canvas, const Ref<HomeScreenPanel>& home,
                                                          const Ref<BoosterPanel>& boosterPanel);

}
