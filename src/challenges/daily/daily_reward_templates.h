#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// Builds the daily reward with the machine that its settings name. Its test menu goes on the home screen.
Ref<BaseChallengeController> BuildDailyReward(Ui::Node canvas, Ref<HomeScreenPanel> home);

}
