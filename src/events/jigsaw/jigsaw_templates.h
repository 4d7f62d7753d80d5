#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;

/// The jigsaw with its panels on the canvas, its buttons and its test page.
Ref<BaseChallengeController> BuildJigsaw(Ui::Node canvas, Ref<HomeScreenPanel> home);

}
