#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;
class RiverAdventureFooter;
class RiverAdventureWhatYouLose;

/// Builds the river adventure with its board, panels and buttons. Its test menu goes on the home screen.
Ref<BaseChallengeController> BuildRiverAdventure(Ui::Node canvas, Ref<HomeScreenPanel> home);

/// The river in the booster panel's footer.
Ref<RiverAdventureFooter> BuildRiverAdventureFooter(Ui::Node parent);

/// The river's page in the give-up box.
Ref<RiverAdventureWhatYouLose> BuildRiverAdventurePage(Ui::Node parent);

}
