#pragma once

#include "engine/tween/animated_property.h"
#include "engine/tween/timeline.h"

namespace Tumbletile
{

/// The timeline of a single property.
class ValueTimeline final : public Timeline
{
public:
    /// The value after a share of the way, which an ease may push outside 0..1.
    using Route = std::function<TweenValue(TweenValue from, TweenValue to, float progress)>;

    struct Motion
    {
        TweenValue end = {};
        float duration;
        bool relative = false;
        /// The channels are angles that turn the short way.
        bool shortestTurn = false;
        /// A straight line unless given. A route brings its own rhythm, so it is linear in time by default.
        Route route = {};
    };

    /// Hands a new timeline to the tween runner. Empty when the target is gone.
    static Tween Start(AnimatedProperty property, Motion motion);

    ValueTimeline(AnimatedProperty property, Motion motion);

    void SetRelative(bool relative) { _motion.relative = relative; }
    void TurnRound();
    void SetFrom(TweenValue from);

private:
    void Begin() override;
    void Show(double time, int loop, bool notify) override;
    std::vector<std::shared_ptr<Timeline>> Release() override;

    /// Shared, so that a setter which kills its own tween can run to its end.
    std::shared_ptr<const AnimatedProperty> _property;
    Motion _motion;
    std::optional<TweenValue> _from;
    TweenValue _to;
};

}
