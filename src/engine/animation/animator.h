#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"
#include "runtime/event.h"
#include "runtime/task.h"

#include <deque>
#include <map>
#include <set>
#include <string_view>

namespace Tumbletile
{

/// Plays one of its clips at a time: the states of a widget, or the moves of a jointed figure. A clip that ends leaves
/// its last pose; what the next clip does not animate goes back to rest. Time passes only while the animator is active
/// and enabled, and disabling it stops the clip. An unknown clip name throws `KeyNotFoundException`.
class Animator : public Component
{
public:
    /// The play count that stands for the clip's own.
    static constexpr int OwnCount = -1;

    /// A change of clip. It happens on its trigger; without one, when `from` ends; without either, when its flag is
    /// set.
    struct Transition
    {
        std::string trigger = {};
        /// Only while this is the current clip.
        std::string from = {};
        std::string to;
        /// Only while this flag has that value.
        std::string flag = {};
        bool flagValue = true;
    };

    /// With the name of a clip that has played to its end, before the next one starts.
    Event<std::string> OnCompleted;

    /// Throws when the name is taken.
    Animator& AddClip(AnimationClip clip);

    /// The first that fits is taken.
    Animator& AddTransition(Transition transition);

    /// Plays now, and whenever the animator is enabled with nothing else to play.
    Animator& SetDefaultClip(std::string name);

    /// Shows the clip's first pose at once and forgets the queue. `times` may be `AnimationClip::Forever`. The task
    /// ends when the clip does, or is stopped or replaced.
    Task<> Play(std::string_view name, int times = OwnCount);

    /// Plays it after the current clip and those already queued. An endless clip gives way at the end of its loop.
    void Queue(std::string_view name, int times = OwnCount);

    /// Follows a transition with that trigger. A trigger that has none plays the clip of its name.
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const { return _flags.contains(flag); }

    /// Keeps the pose.
    void Stop();

    /// Stops, and puts all that was animated back to rest.
    void Reset();

    bool IsPlaying() const { return _isPlaying; }

    /// The clip that plays or whose last pose shows; empty when there is none.
    std::string_view CurrentClip() const;

    /// Of one loop, at speed 1.
    float DurationOf(std::string_view name) const { return ClipNamed(name).Duration(); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

    /// Runs on real time, so also while the game is paused.
    void SetUnscaled(bool unscaled) { _isUnscaled = unscaled; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Request
    {
        const AnimationClip* clip = nullptr;
        int times = OwnCount;
    };

    const AnimationClip& ClipNamed(std::string_view name) const;
    bool Fits(const Transition& transition) const;
    void Begin(Request request);
    void Advance();
    bool RunLoopTo(float time);
    bool IsLastLoop() const;
    void Finish();
    Request TakeNext();
    void ShowPose();

    std::map<std::string, AnimationClip, std::less<>> _clips;
    std::vector<Transition> _transitions;
    std::set<std::string, std::less<>> _flags;
    std::string _defaultClip;
    std::deque<Request> _queue;
    std::optional<TaskSource<>> _ended;
    Pose _pose;

    const AnimationClip* _clip = nullptr;
    int _loopsLeft = 0;
    float _time = 0;
    float _sinceBegin = 0;
    std::size_t _nextEvent = 0;
    /// Changes with each start and stop, which tells a frame that one of its callbacks has taken over.
    unsigned _revision = 0;
    float _speed = 1;
    bool _isPlaying = false;
    bool _isUnscaled = false;
};

}
