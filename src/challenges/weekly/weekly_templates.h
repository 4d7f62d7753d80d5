#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class BoosterPanel;
class HomeScreenPanel;

/// Builds the weekly challenge with its panels. Its developer menu goes on the home screen, and its notch is the one on
/// the booster panel.
Ref<BaseChallengeController> BuildWeeklyChallenge(Ui::Node canvas, Ref<HomeScreenPanel> home,
                                                  Ref<BoosterPanel> boosterPanel);

}
