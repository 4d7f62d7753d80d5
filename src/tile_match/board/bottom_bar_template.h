#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

class BottomBarManager;
class Camera;
class SceneObject;

/// The wooden tray with its seven hollows, and the two unseen slots to their right.
Ref<BottomBarManager> BuildBottomBar(Ref<SceneObject> parent, Ref<Camera> camera);

}
