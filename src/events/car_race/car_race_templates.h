#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class CarRaceFooter;
class CarRacePage;
class HomeScreenPanel;

/// Builds the car race with its track, panels and buttons. Its test menu goes on the home screen.
Ref<BaseChallengeController> BuildCarRace(Ui::Node canvas, Ref<HomeScreenPanel> home);

/// The race in the booster panel's footer.
Ref<CarRaceFooter> BuildCarRaceFooter(Ui::Node parent);

/// The race's page in the give-up box.
Ref<CarRacePage> BuildCarRacePage(Ui::Node parent);

}
