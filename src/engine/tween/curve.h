#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace Tumbletile
{

/// A smooth function through a few keys: `Curve{{0, 0}, {0.7f, 1.1f}, {1, 1}}`. Beyond its first and last key it
/// keeps their values. Without keys it returns its argument, so an unset curve eases linearly.
class Curve
{
public:
    /// A slope that is left out is chosen so that the curve never overshoots its keys; it is level at both ends.
    struct Key
    {
        float time = 0;
        float value = 0;
        std::optional<float> inSlope = {};
        std::optional<float> outSlope = {};
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);

    /// Runs over the times 0..1.
    static Curve Linear(float from = 0, float to = 1);

    float Evaluate(float time) const;

    /// Ordered by time, with every slope filled in.
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}
