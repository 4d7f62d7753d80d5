#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Tumbletile
{

/// An affine transform in space, kept as the images of the three axes and of the origin.
struct Matrix
{
    Vector3 xAxis = {1, 0, 0};
    Vector3 yAxis = {0, 1, 0};
    Vector3 zAxis = {0, 0, 1};
    Vector3 origin = {0, 0, 0};

    static constexpr Matrix Identity() { return {}; }

    /// Scales, then rotates, then moves.
    static constexpr Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale)
    {
        return {
            rotation * Vector3::Right() * scale.x,
            rotation * Vector3::Up() * scale.y,
            rotation * Vector3::Forward() * scale.z,
            position,
        };
    }

    static constexpr Matrix Translate(Vector3 offset) { return {.origin = offset}; }

    static constexpr Matrix Scale(Vector3 scale) { return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, {}}; }

    constexpr Vector3 TransformVector(Vector3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }

    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + origin; }

    constexpr Vector3 Translation() const { return origin; }

    /// Always finite: an axis that was scaled to nothing maps back to zero, and the others are kept.
    Matrix Inverse() const;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

/// The transform b followed by a.
constexpr Matrix operator*(const Matrix& a, const Matrix& b)
{
    return {
        a.TransformVector(b.xAxis),
        a.TransformVector(b.yAxis),
        a.TransformVector(b.zAxis),
        a.TransformPoint(b.origin),
    };
}

} // namespace Tumbletile
