#pragma once

#include "engine/math/rect.h"

#include <functional>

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
/// so that they cannot disagree. The visitor must leave the hierarchy alone.
void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit);

}
