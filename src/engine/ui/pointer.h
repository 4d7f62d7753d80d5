#pragma once

#include "engine/ui/pointer_events.h"

#include <vector>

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

/// Turns the input of each frame into pointer events.
namespace Pointer
{

/// Starts listening to the input. The first canvas does that.
void Install();

/// While off, the interface hears nothing of the pointer.
bool Enabled();
void SetEnabled(bool enabled);

bool IsOverUi();

/// The control that was pressed last, or that was given the keyboard.
Ref<SceneObject> Selected();
void Select(Ref<SceneObject> object);

}

}
