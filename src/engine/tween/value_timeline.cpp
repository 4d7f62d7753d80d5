/*
 * Animates one property from a start value to an end value. Start registers the timeline, Begin
 * settles both ends, and Show then turns a time into a value and hands it to the setter. TurnRound
 * and SetFrom fix the start beforehand, and Begin then does not read it. A getter or setter that
 * fails in Begin or Show kills the tween.
 */
#include "engine/tween/value_timeline.h"

#include "engine/tween/tween_runner.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{

Tween ValueTimeline::Start(AnimatedProperty property, Motion motion)
{
    if (property.target.IsGone())
        return {};
    auto timeline = std::make_shared<ValueTimeline>(std::move(property), std::move(motion));
    TweenRunner::Get().Add(timeline);
    return Tween(std::move(timeline));
}

// The base is initialised first, so it reads the target and duration before the members move them
// away.
ValueTimeline::ValueTimeline(AnimatedProperty property, Motion motion)
    : Timeline(property.target, motion.duration),
      _property(std::make_shared<AnimatedProperty>(std::move(property))),
      _motion(std::move(motion))
{
    settings.easing = _motion.route ? Ease::Linear : Ease::OutQuad;
}

// Swaps the ends and must come before Begin, which works out `_to` from the motion. At 2 with an
// end of 10, it runs from 10 to 2. With a relative end of 3 it starts at 5 and the end becomes -3,
// which leads back to 2.
void ValueTimeline::TurnRound()
{
    const TweenValue present = _property->get();
    const TweenValue from = _motion.relative ? present + _motion.end : _motion.end;
    _motion.end = _motion.relative ? present - from : present;
    SetFrom(from);
}

void ValueTimeline::SetFrom(TweenValue from)
{
    _from = from;
    const auto property = _property;
    property->set(from);
}

void ValueTimeline::Begin()
{
    const auto property = _property;
    if (!_from && !Guarded([&] { _from = property->get(); }))
        return Kill();

    _to = _motion.relative ? *_from + _motion.end : _motion.end;
    if (_motion.shortestTurn && !_motion.relative)
    {
        // From 350 to 10 the difference is 20, so `_to` is 370 and the setter is given angles
        // above 360.
        _to = *_from + TweenValue(Math::DeltaAngle(_from->x, _to.x), Math::DeltaAngle(_from->y, _to.y),
                                  Math::DeltaAngle(_from->z, _to.z));
    }
}

void ValueTimeline::Show(double time, int loop, bool notify)
{
    // Without a length there are only two states: done, and rewound.
    const float instant = notify || IsComplete() ? 1 : 0;
    const float progress = settings.easing->Evaluate(_loopDuration > 0 ? float(time / _loopDuration) : instant);
    TweenValue value = _motion.route ? _motion.route(*_from, _to, progress) : Blend(*_from, _to, progress);
    // Each loop starts where the last one ended: from 0 to 10, halfway through loop 2 with a
    // linear ease, 5 becomes 25.
    if (settings.loopType == LoopType::Incremental)
        value = value + (_to - *_from) * static_cast<float>(loop);

    const auto property = _property;
    if (!Guarded([&] { property->set(value); }))
        Kill();
}

std::vector<std::shared_ptr<Timeline>> ValueTimeline::Release()
{
    // Frees the getter and setter with all they capture, once no running call holds its own copy
    // of the pointer.
    _property.reset();
    return {};
}

}
