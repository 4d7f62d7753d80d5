/*
 * Builds clips by chained calls and works out what a track shows at a given time. The property
 * methods hand their keys to AddTrack, which checks them, stores them as tween values and
 * lengthens the clip to the last key. Pose later calls Sample with the value at rest, which the
 * keyed value shifts, multiplies or replaces.
 */
#include "engine/animation/animation_clip.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "runtime/exception.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

// Needs at least one key, which AddTrack ensures. The first value holds before its key and the
// last one after its own. Of two keys at one time the later wins from then on, as upper_bound
// passes both. With keys 0 at 0 s and 40 at 0.3 s, time 0.15 is halfway, which InOutSine leaves at
// 0.5, giving 20.
TweenValue KeyedValue(const Keyframes<TweenValue>& keys, float time, bool stepped)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<TweenValue>::time);
    if (next == keys.begin())
        return next->value;
    const auto& last = *(next - 1);
    if (next == keys.end() || stepped)
        return last.value;
    return Blend(last.value, next->value, Eased(next->ease, Math::InverseLerp(last.time, next->time, time)));
}

}

TweenValue AnimationClip::Track::Sample(float time, TweenValue rest) const
{
    const TweenValue keyed = KeyedValue(keys, time, aspect == Aspect::Active);
    switch (aspect)
    {
    case Aspect::Offset:
    case Aspect::Rotation:
        return rest + keyed;
    case Aspect::Scale:
        return {rest.x * keyed.x, rest.y * keyed.y, rest.z};
    default:
        return keyed;
    }
}

template <class T>
AnimationClip& AnimationClip::AddTrack(AnimatedProperty property, Aspect aspect, const Keyframes<T>& keys)
{
    // Equal times pass as sorted, which allows jumps. The throw comes before the clip has changed.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time))
        throw ArgumentException("A track of the clip \"" + _name + "\" needs keys in the order of their times");

    Track track{.property = std::move(property), .aspect = aspect, .keys = {}};
    for (const auto& key : keys)
        track.keys.push_back({key.time, TweenValue(key.value), key.ease});
    _tracks.push_back(std::move(track));
    return HoldUntil(keys.back().time);
}

AnimationClip& AnimationClip::Offset(const Ref<SceneObject>& object, const Keyframes<Vector2>& keys)
{
    // An anchored object rests by its anchors, also when its parent is resized in mid-play.
    const auto rectangle = object->Get<Ui::RectTransform>();
    return AddTrack(rectangle ? Properties::AnchoredPosition(rectangle) : Properties::LocalPosition(object),
                    Aspect::Offset, keys);
}

AnimationClip& AnimationClip::Rotation(const Ref<SceneObject>& object, const Keyframes<float>& keys)
{
    return AddTrack(Properties::LocalEulerAngles(object).Channel(&TweenValue::z), Aspect::Rotation, keys);
}

AnimationClip& AnimationClip::Scale(const Ref<SceneObject>& object, const Keyframes<float>& keys)
{
    return AddTrack(Properties::LocalScale(object), Aspect::Scale, keys);
}

// Shares its aspect with Scale. Pose keeps one binding per target and aspect, so if a clip has
// both for one object, the track added later shows.
AnimationClip& AnimationClip::Stretch(const Ref<SceneObject>& object, const Keyframes<Vector2>& keys)
{
    return AddTrack(Properties::LocalScale(object), Aspect::Scale, keys);
}

AnimationClip& AnimationClip::Active(const Ref<SceneObject>& object, const Keyframes<bool>& keys)
{
    // A blend between clips passes through fractions, so the object switches when the value
    // crosses 0.5.
    AnimatedProperty property{
        .target = object,
        .get = [object] { return TweenValue(object->ActiveSelf()); },
        .set = [object](TweenValue value) { object->SetActive(value.x > 0.5f); },
    };
    return AddTrack(std::move(property), Aspect::Active, keys);
}

AnimationClip& AnimationClip::Alpha(const Ref<Ui::CanvasGroup>& group, const Keyframes<float>& keys)
{
    return AddTrack(Properties::Alpha(group), Aspect::Alpha, keys);
}

AnimationClip& AnimationClip::Alpha(const Ref<SpriteRenderer>& sprite, const Keyframes<float>& keys)
{
    return AddTrack(Properties::Alpha(sprite), Aspect::Alpha, keys);
}

AnimationClip& AnimationClip::At(float time, std::function<void()> callback)
{
    // Keeps the events in order of time, which Animator relies on; equal times stay in the order
    // they were added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::time), {time, std::move(callback)});
    return HoldUntil(time);
}

AnimationClip& AnimationClip::HoldUntil(float time)
{
    _duration = std::max(_duration, time);
    return *this;
}

AnimationClip& AnimationClip::SetLoops(int count)
{
    _loops = count;
    return *this;
}

AnimationClip& AnimationClip::BlendIn(float seconds)
{
    _blendTime = seconds;
    return *this;
}

// The name is looked up when this clip ends, so the next clip may be added to the animator after
// this one.
AnimationClip& AnimationClip::Then(std::string next)
{
    _next = std::move(next);
    return *this;
}

}
