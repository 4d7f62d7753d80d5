/*
 * Keeps an outline in world space as a cache that Place refreshes on demand, when the object's
 * matrix differs from the one last used. Enabling, disabling and reshaping also make the shared
 * index stale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/polygon.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile
{

std::span<const Vector2> Collider::WorldPoints() const
{
    Place();
    return _worldPoints;
}

Rect Collider::WorldBounds() const
{
    Place();
    return _worldBounds;
}

bool Collider::Contains(Vector2 worldPoint) const
{
    return Polygon::Contains(WorldPoints(), worldPoint);
}

bool Collider::Overlaps(const Collider& other) const
{
    // The two WorldBounds calls come first because they refresh both outlines, which are then read
    // directly.
    return WorldBounds().Overlaps(other.WorldBounds()) && Polygon::Overlap(_worldPoints, other._worldPoints);
}

void Collider::OnEnable()
{
    ColliderIndex::Get().Add(*this);
}

void Collider::OnDisable()
{
    ColliderIndex::Get().Remove(*this);
}

void Collider::SetOutline(std::vector<Vector2> points)
{
    _points = std::move(points);
    // The matrix may be unchanged, so without this reset Place would keep the old shape's points.
    _placedWith.reset();
    ColliderIndex::Get().Invalidate();
}

void Collider::Place() const
{
    const Matrix& localToWorld = Owner()->LocalToWorld();
    if (_placedWith == localToWorld)
        return;
    _placedWith = localToWorld;
    _worldPoints.clear();
    for (const Vector2 point : _points)
        _worldPoints.push_back(localToWorld.TransformPoint(point).XY());
    _worldBounds = Polygon::BoundsOf(_worldPoints);
}

}
