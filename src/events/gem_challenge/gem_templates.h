#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// Builds the gem challenge with its panels and buttons. Its test menu goes on the home screen; its notch is the one
/// on the booster panel.
Ref<BaseChallengeController> BuildGemChallenge(Ui::Node canvas, Ref<HomeScreenPanel> home);

}
