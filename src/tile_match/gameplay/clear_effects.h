#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

class SceneObject;

/// The bursts that show where something leaves the bar. Each plays once, in the world.
namespace ClearEffects
{

Ref<SceneObject> BuildGeneral(Ref<SceneObject> parent);
Ref<SceneObject> BuildLightning(Ref<SceneObject> parent);
Ref<SceneObject> BuildClock(Ref<SceneObject> parent);

}
}
