/*
 * Builds motions that do not simply run straight to their end: they jump, follow a spline or swing
 * around the start. A route maps the start, the end and the progress to a value. Punches and
 * shakes work out their offsets up front and share one route that plays them, while the spline
 * waits for the first call, when the real start is known. Progress beyond 0..1 is limited where it
 * drives an arc, a swing or a distance.
 */
#include "engine/tween/routes.h"

#include "runtime/random.h"

#include <algorithm>

namespace Tumbletile::Routes
{
namespace
{

/// A Catmull-Rom curve, measured so that it can be travelled at an even speed.
class Spline
{
public:
    explicit Spline(std::vector<Vector3> points) : _points(std::move(points)), _lengths{0}
    {
        Vector3 last = _points.front();
        // Three points make 2 segments, 20 steps and 21 lengths. A single point adds no step, and
        // `At` then returns that point without reaching `AtStep`.
        for (std::size_t step = 1; step <= (_points.size() - 1) * StepsPerSegment; ++step)
        {
            const Vector3 next = AtStep(static_cast<float>(step));
            _lengths.push_back(_lengths.back() + Distance(last, next));
            last = next;
        }
    }

    Vector3 At(float progress) const
    {
        const float length = std::max(progress, 0.0f) * _lengths.back();
        // Taking the first length beyond the wanted one passes over steps that cover no distance,
        // so the step found has a length above zero. With lengths 0, 2 and 6, a length of 3 gives
        // step 1.25.
        const auto next = std::ranges::upper_bound(_lengths, length);
        if (next == _lengths.end())
            return _points.back();
        const auto step = static_cast<float>(next - _lengths.begin() - 1);
        return AtStep(step + Math::InverseLerp(*(next - 1), *next, length));
    }

private:
    static constexpr std::size_t StepsPerSegment = 10;

    Vector3 AtStep(float step) const
    {
        const std::size_t last = _points.size() - 1;
        // The very last step belongs to the last segment with `t` at 1, not to a segment after it.
        const std::size_t segment = std::min(static_cast<std::size_t>(step) / StepsPerSegment, last - 1);
        const float t = step / StepsPerSegment - static_cast<float>(segment);

        // At both ends the missing neighbour lies straight on.
        const Vector3 b = _points[segment];
        const Vector3 c = _points[segment + 1];
        const Vector3 a = segment > 0 ? _points[segment - 1] : b * 2 - c;
        const Vector3 d = segment + 1 < last ? _points[segment + 2] : c * 2 - b;
        const Vector3 square = a * 2 - b * 5 + c * 4 - d;
        const Vector3 cube = (b - c) * 3 + d - a;
        return b + (c - a + (square + cube * t) * t) * (t / 2);
    }

    std::vector<Vector3> _points;
    std::vector<float> _lengths;
};

int SwingCount(int vibrato, float duration)
{
    // At least two, so that one offset remains between leaving the start and coming back.
    return std::max(Math::FloorToInt(static_cast<float>(vibrato) * duration), 2);
}

/// Leaves the start, passes each offset at even times and comes back.
ValueTimeline::Motion Swinging(std::vector<Vector3> offsets, float duration)
{
    offsets.insert(offsets.begin(), Vector3::Zero());
    offsets.push_back(Vector3::Zero());
    auto route = [offsets = std::move(offsets)](TweenValue from, TweenValue, float progress) {
        const float position = Math::Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At full progress the last leg is kept with `t` at 1, which ends on the start again.
        const std::size_t swing = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
        const float t = Eased(Ease::OutQuad, position - static_cast<float>(swing));
        return from + Blend(offsets[swing], TweenValue(offsets[swing + 1]), t);
    };
    return {.duration = duration, .relative = true, .route = std::move(route)};
}

/// What is left of the strength at a swing.
float Decay(int swing, int count)
{
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

}

ValueTimeline::Motion Jumping(Vector3 end, float power, int jumps, float duration)
{
    auto route = [power, jumps = static_cast<float>(std::max(jumps, 1))](TweenValue from, TweenValue to, float t) {
        // The height peaks at `power` when `arc` is a half and is zero on landing: with two jumps,
        // a progress of 0.25 is the first peak.
        const float arc = Math::Repeat(Math::Clamp01(t) * jumps, 1);
        return Blend(from, to, t) + TweenValue(0, 4 * power * arc * (1 - arc));
    };
    return {.end = end, .duration = duration, .route = route};
}

ValueTimeline::Motion Following(std::vector<Vector3> points, float duration)
{
    if (points.empty())
        return {.duration = duration, .relative = true};

    // The first point is known only when the tween starts.
    const Vector3 end = points.back();
    auto route = [points = std::move(points), spline = std::optional<Spline>()](TweenValue from, TweenValue to,
                                                                                float progress) mutable {
        // Built on the first call and kept, so later calls no longer look at `from` or `to`.
        if (!spline)
        {
            const Vector3 start = from.As<Vector3>();
            // The whole path moves so that its last point meets the tween's end. If that is at 5
            // and the points are at 1 and 2, they become 4 and 5.
            const Vector3 shift = to.As<Vector3>() - points.back();
            for (Vector3& point : points)
                point += shift;
            if (!Approximately(points.front(), start))
                points.insert(points.begin(), start);
            spline.emplace(std::move(points));
        }
        return TweenValue(spline->At(progress));
    };
    return {.end = end, .duration = duration, .route = std::move(route)};
}

ValueTimeline::Motion Punching(Vector3 amount, float duration, Punch punch)
{
    const int count = SwingCount(punch.vibrato, duration);
    std::vector<Vector3> offsets;
    for (int swing = 0; swing < count - 1; ++swing)
    {
        // With 4 swings and an elasticity of 0.5 the factors are 1, -0.375 and 0.5. An elasticity
        // of 0 never passes the start.
        const float side = swing % 2 == 0 ? 1 : -Math::Clamp01(punch.elasticity);
        offsets.push_back(amount * (side * Decay(swing, count)));
    }
    return Swinging(std::move(offsets), duration);
}

ValueTimeline::Motion Shaking(Vector3 strength, float duration, Shake shake)
{
    const int count = SwingCount(shake.vibrato, duration);
    std::vector<Vector3> offsets;
    Random random;
    float angle = 45;
    for (int swing = 0; swing < count - 1; ++swing)
    {
        // On the unit square, so that the diagonal reaches the whole strength on every axis.
        Vector2 direction = Vector2::FromAngle(angle);
        direction /= std::max(Math::Abs(direction.x), Math::Abs(direction.y));
        const Vector3 offset = strength * Vector3(direction, direction.x);
        offsets.push_back(offset * (shake.fadeOut ? Decay(swing, count) : 1));
        // Without randomness it swings to and fro along one line.
        angle += 180 + random.NextFloat(-shake.randomness, shake.randomness);
    }
    return Swinging(std::move(offsets), duration);
}

}
