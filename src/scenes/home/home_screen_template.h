#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class APlayButton;
class HomeProgressIndicator;
class HomeScreenPanel;

/// The home screen with its footer and pages. It opens on the meta-game's request, and follows the clock.
Ref<HomeScreenPanel> BuildHomeScreen(Ui::Node parent);

/// "PlayButton" and the progress indicator, each in its place on the home screen.
Ref<APlayButton> BuildHomePlayButton(Ui::Node parent);
Ref<HomeProgressIndicator> BuildPlacedProgressIndicator(Ui::Node parent);

}
