/*
 * Combines boxes corner by corner, turning each into its lowest and highest corners first.
 */
#include "engine/math/rect.h"

namespace Tumbletile
{

Rect Rect::Intersection(Rect other) const
{
    const Vector2 min = Tumbletile::Max(Min(), other.Min());
    const Vector2 max = Tumbletile::Min(Max(), other.Max());
    // Spans 0..2 and 5..7 give 5 and 2; raising 2 to 5 makes the width 0, not -3.
    return FromMinMax(min, Tumbletile::Max(min, max));
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 shared = Tumbletile::Min(Max(), other.Max()) - Tumbletile::Max(Min(), other.Min());
    // Boxes that merely touch count, unlike in Rect::Overlaps.
    return shared.x >= 0 && shared.y >= 0 && shared.z >= 0;
}

void Bounds::Encapsulate(Vector3 point)
{
    *this = FromMinMax(Tumbletile::Min(Min(), point), Tumbletile::Max(Max(), point));
}

} // namespace Tumbletile
