#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// Builds the tournament with its panels, its leaderboard and its testers' menu, which goes on the home screen.
Ref<BaseChallengeController> BuildTournament(Ui::Node canvas, Ref<HomeScreenPanel> home);

}
