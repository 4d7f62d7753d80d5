#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class BaseChallengeController;
class HomeScreenPanel;
class RenovateEventView;
struct RenovateEventContent;

/// The renovate event with its panels, buttons and test menu.
Ref<BaseChallengeController> BuildRenovate(Ui::Node canvas, Ref<HomeScreenPanel> home);

/// A theme's room, from its description.
Ref<RenovateEventView> BuildRenovateRoom(Ref<SceneObject> parent, const RenovateEventContent& content);

}
