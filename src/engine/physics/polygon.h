#pragma once

#include "engine/math/rect.h"

#include <span>

/// Tests on closed outlines, which may be concave and wind either way. Fewer than three points enclose nothing.
namespace Tumbletile::Polygon
{

using Outline = std::span<const Vector2>;

Rect BoundsOf(Outline outline);
bool Contains(Outline outline, Vector2 point);

/// True when their edges cross or touch, or one lies inside the other.
bool Overlap(Outline first, Outline second);

}
