#pragma once

#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>
#include <vector>

namespace Tumbletile
{

/// A flat outline that follows its object. The queries in `Physics` find it while it is active and enabled.
class Collider : public Component
{
public:
    /// In the object's own space.
    const std::vector<Vector2>& Points() const { return _points; }

    /// The outline in the world, as seen along z. It holds until the next call.
    std::span<const Vector2> WorldPoints() const;
    Rect WorldBounds() const;

    bool Contains(Vector2 worldPoint) const;
    bool Overlaps(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetOutline(std::vector<Vector2> points);

private:
    void Place() const;

    std::vector<Vector2> _points;
    mutable std::vector<Vector2> _worldPoints;
    mutable Rect _worldBounds;
    mutable std::optional<Matrix> _placedWith;
};

/// A collider of any outline, which may be concave.
class PolygonCollider final : public Collider
{
public:
    explicit PolygonCollider(std::vector<Vector2> points = {}) { SetPoints(std::move(points)); }

    void SetPoints(std::vector<Vector2> points) { SetOutline(std::move(points)); }
};

/// A collider that is a rectangle in its object's space.
class BoxCollider final : public Collider
{
public:
    explicit BoxCollider(Vector2 size = Vector2::One()) { SetBox(Rect::FromCenter({}, size)); }

    Rect Box() const { return Rect::FromMinMax(Points()[0], Points()[2]); }
    void SetBox(Rect box) { SetOutline({box.Min(), {box.XMax(), box.y}, box.Max(), {box.x, box.YMax()}}); }
};

}
