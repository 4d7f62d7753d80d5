#pragma once

#include "engine/math/vector.h"
#include "runtime/ref.h"

#include <vector>

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::Ui
{

struct RaycastHit
{
    Ref<SceneObject> object = {};
    int layer = 0;
};

/// Everything of the interface that takes taps at a screen point, the topmost first.
std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);

/// The topmost of those, or empty.
Ref<SceneObject> Raycast(Vector2 screenPoint);

}
