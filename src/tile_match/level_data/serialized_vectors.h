#pragma once

#include "engine/math/vector.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// A position of the level data and the board state: an engine vector that has a JSON form.
struct SerializedVector3 : Vector3
{
    using Vector3::Vector3;
    constexpr SerializedVector3(Vector3 vector) : Vector3(vector) {}

    /// For JSON, and for the level tools' byte form.
    void Fields(auto& field)
    {
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

/// A size or point of the level data: an engine vector that has a JSON form.
struct SerializedVector2 : Vector2
{
    constexpr SerializedVector2(float xValue = 0, float yValue = 0) : Vector2{xValue, yValue} {}
    constexpr SerializedVector2(Vector2 vector) : Vector2(vector) {}

    /// Both coordinates differ by less than 0.1.
    bool Equals(Vector2 compare) const { return std::abs(x - compare.x) < 0.1f && std::abs(y - compare.y) < 0.1f; }
    std::string ToString() const { return Format("({0},{1})", x, y); }

    void Fields(auto& field)
    {
        field("x", x);
        field("y", y);
    }
};

}
