#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// Builds the fortune wheel with its panel and buttons. Its test menu goes on the home screen.
Ref<BaseChallengeController> BuildFortuneWheel(Ui::Node canvas, Ref<HomeScreenPanel> home);

}
