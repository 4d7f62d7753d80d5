#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/properties.h"

#include <string>
#include <vector>

namespace Tumbletile
{

/// A value at a time. The ease shapes the way from the key before to this one; two keys at one time make a jump.
template <class T>
struct Keyframe
{
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// A named animation of some objects, for an `Animator` to play. It lasts until its last key or event.
///
///     AnimationClip("wave").Rotation(arm, {{0, 0}, {0.3f, 40}, {0.6f, 0}}).SetLoops(3).Then("idle")
class AnimationClip
{
public:
    /// The play count that never ends.
    static constexpr int Forever = 0;

    enum class Aspect
    {
        Offset,
        Rotation,
        Scale,
        Active,
        Alpha,
    };

    /// The keys of one property.
    struct Track
    {
        AnimatedProperty property;
        Aspect aspect;
        Keyframes<TweenValue> keys;

        /// The property's value at a time, given its value at rest.
        TweenValue Sample(float time, TweenValue rest) const;
    };

    struct TimedEvent
    {
        float time;
        std::function<void()> callback;
    };

    explicit AnimationClip(std::string name) : _name(std::move(name)) {}

    /// These three are relative to the object's pose at rest: units moved, degrees turned about z, and factors.
    AnimationClip& Offset(const Ref<SceneObject>& object, const Keyframes<Vector2>& keys);
    AnimationClip& Rotation(const Ref<SceneObject>& object, const Keyframes<float>& keys);
    AnimationClip& Scale(const Ref<SceneObject>& object, const Keyframes<float>& keys);

    /// Scales the two axes apart.
    AnimationClip& Stretch(const Ref<SceneObject>& object, const Keyframes<Vector2>& keys);

    /// Switches the object on and off, at each key.
    AnimationClip& Active(const Ref<SceneObject>& object, const Keyframes<bool>& keys);

    AnimationClip& Alpha(const Ref<Ui::CanvasGroup>& group, const Keyframes<float>& keys);
    AnimationClip& Alpha(const Ref<SpriteRenderer>& sprite, const Keyframes<float>& keys);

    /// Calls back each time the clip passes that time.
    AnimationClip& At(float time, std::function<void()> callback);

    /// Lengthens the clip beyond its last key.
    AnimationClip& HoldUntil(float time);

    /// How often it plays unless the caller says otherwise: once at first.
    AnimationClip& SetLoops(int count = Forever);

    /// Glides from the pose of the clip before over that time, instead of jumping.
    AnimationClip& BlendIn(float seconds);

    /// The clip that follows when this one has ended.
    AnimationClip& Then(std::string next);

    const std::string& Name() const { return _name; }
    const std::string& Next() const { return _next; }
    float Duration() const { return _duration; }
    float BlendTime() const { return _blendTime; }
    int Loops() const { return _loops; }
    const std::vector<Track>& Tracks() const { return _tracks; }

    /// Ordered by time.
    const std::vector<TimedEvent>& Events() const { return _events; }

private:
    template <class T>
    AnimationClip& AddTrack(AnimatedProperty property, Aspect aspect, const Keyframes<T>& keys);

    std::string _name;
    std::string _next;
    std::vector<Track> _tracks;
    std::vector<TimedEvent> _events;
    float _duration = 0;
    float _blendTime = 0;
    int _loops = 1;
};

}
