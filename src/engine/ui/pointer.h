#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast.h"

namespace Tumbletile::Ui
{

/// Turns the input of each frame into pointer events.
namespace Pointer
{

/// Starts listening to the input. The first canvas does that.
void Install();

/// The control that was pressed last, or that was given the keyboard.
Ref<SceneObject> Selected();
void Select(Ref<SceneObject> object);

}

}
