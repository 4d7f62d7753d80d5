#pragma once

#include "engine/math/rect.h"

#include <functional>
#include <span>

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::Ui
{

class Canvas;

/// What the groups, clips and canvases on an object and above it add up to.
struct Inherited
{
    /// In screen pixels.
    Rect clip = {};
    float alpha = 1;
    bool grey = false;
    bool takesTaps = true;
};

using CanvasVisitor = std::function<void(SceneObject& object, const Inherited& inherited)>;

/// Visits the active objects that the canvas paints, in painting order. Drawing, ray casts and inspection share this,
/// so that they cannot disagree. The visitor must leave the hierarchy alone. The objects of `asIfActive` that are not
/// active themselves are visited, with what is active below them, as if they were.
void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit, std::span<const SceneObject* const> asIfActive = {});

}
