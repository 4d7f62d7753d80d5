#pragma once

#include "engine/math/rect.h"
#include "runtime/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::Ui
{

/// An object of the interface that a player can see, or that holds something they can see.
struct VisibleItem
{
    Ref<SceneObject> object = {};
    std::string name = {};
    /// What its label says, without tags.
    std::string text = {};
    /// The part that is not clipped away, in screen pixels with y up.
    Rect rect = {};
    /// It handles presses or clicks itself.
    bool isControl = false;
    /// It is a control, or part of one, that is not locked.
    bool interactable = false;
    /// It is a control, or part of one, that is locked: a tap on it goes to waste.
    bool locked = false;
};

/// In drawing order, so the topmost comes last. It leaves out what is faded away, clipped away or off the screen.
std::vector<VisibleItem> ListVisible();

/// The control that a tap at the point would reach, else the object that would swallow it, else empty.
Ref<SceneObject> TapTarget(Vector2 screenPoint);

/// A point at which a tap reaches the item, the control it is part of, or something inside it. None when it is covered.
std::optional<Vector2> FindTapPoint(const VisibleItem& item);

/// A tap reaches the object somewhere: it is on the screen and nothing that takes taps lies over it, as an open
/// window or another page would.
bool IsUncovered(SceneObject& object);

}
