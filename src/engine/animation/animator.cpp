/*
 * Plays clips through a Pose and decides what follows each one. Begin starts a clip; Advance then
 * moves it on in the animation phase, showing the pose and firing timed events, and calls Finish
 * after the last loop. Finish takes the next clip from the queue, the transitions or the clip
 * itself, in that order. Callbacks may start or stop clips in the middle of this, so code that has
 * called out compares _revision before it goes on.
 */
#include "engine/animation/animator.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "runtime/exception.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{
namespace
{

void End(const std::optional<TaskSource<>>& source)
{
    if (source)
        source->SetResult();
}

/// The animators that run, of which one that plays may change its pose in any frame.
std::vector<const Animator*>& RunningAnimators()
{
    // Never freed, so that an animator disabled during program exit still finds the list.
    static auto& running = *[] {
        auto* animators = new std::vector<const Animator*>;
        World::ForeseeChanges(Lifetime(), [animators] {
            return std::ranges::any_of(*animators, &Animator::IsPlaying) ? 0.0
                                                                         : std::numeric_limits<double>::infinity();
        });
        return animators;
    }();
    return running;
}

}

Animator& Animator::AddClip(AnimationClip clip)
{
    const std::string name = clip.Name();
    // Map nodes stay in place, so the pointers into clips that the queue, the pose and _clip hold
    // outlast later additions.
    if (!_clips.emplace(name, std::move(clip)).second)
        throw ArgumentException("The animator already has a clip \"" + name + "\"");
    return *this;
}

Animator& Animator::AddTransition(Transition transition)
{
    _transitions.push_back(std::move(transition));
    return *this;
}

Animator& Animator::SetDefaultClip(std::string name)
{
    _defaultClip = ClipNamed(name).Name();
    if (IsActiveAndEnabled())
        Play(name);
    return *this;
}

Task<> Animator::Play(std::string_view name, int times)
{
    // Looked up first, so an unknown name throws before anything has changed. The new task source
    // is in place before Begin, whose pose can run hooks that call Play or Stop, and the replaced
    // task ends last.
    const AnimationClip& clip = ClipNamed(name);
    const TaskSource<> ended;
    const auto replaced = std::exchange(_ended, ended);
    _queue.clear();
    Begin({&clip, times});
    End(replaced);
    return ended.GetTask();
}

void Animator::Queue(std::string_view name, int times)
{
    if (_isPlaying)
        _queue.push_back({&ClipNamed(name), times});
    else
        Play(name, times);
}

void Animator::SetTrigger(std::string_view trigger)
{
    bool isKnown = false;
    for (const Transition& transition : _transitions)
    {
        if (transition.trigger != trigger)
            continue;
        isKnown = true;
        if (Fits(transition))
        {
            Play(transition.to);
            return;
        }
    }
    // A known trigger with no transition that fits does nothing.
    if (!isKnown)
        Play(trigger);
}

void Animator::SetBool(std::string_view flag, bool value)
{
    if (value)
        _flags.emplace(flag);
    else
        _flags.erase(std::string(flag));

    const auto found = std::ranges::find_if(_transitions, [&](const Transition& transition) {
        // A transition that names a clip in from waits for TakeNext at that clip's end, unless
        // nothing plays or the clip is endless and would not end by itself.
        const bool isDue = transition.from.empty() || !_isPlaying || _loopsLeft == AnimationClip::Forever;
        return transition.flag == flag && transition.trigger.empty() && isDue && Fits(transition);
    });
    if (found != _transitions.end() && !(_isPlaying && found->to == CurrentClip()))
        Play(found->to);
}

void Animator::Stop()
{
    ++_revision;
    _isPlaying = false;
    _queue.clear();
    End(std::exchange(_ended, {}));
}

void Animator::Reset()
{
    _clip = nullptr;
    _pose.Release();
    Stop();
}

std::string_view Animator::CurrentClip() const
{
    return _clip ? std::string_view(_clip->Name()) : std::string_view();
}

void Animator::OnEnable()
{
    World::On(FramePhase::Animation).Add(this, &Animator::Advance);
    RunningAnimators().push_back(this);
    // A clip started while disabled is still marked as playing and goes ahead of the default.
    if (!_isPlaying && !_defaultClip.empty())
        Play(_defaultClip);
}

void Animator::OnDisable()
{
    World::On(FramePhase::Animation).Remove(this, &Animator::Advance);
    std::erase(RunningAnimators(), this);
    Stop();
}

const AnimationClip& Animator::ClipNamed(std::string_view name) const
{
    const auto found = _clips.find(name);
    if (found == _clips.end())
        throw KeyNotFoundException("The animator has no clip \"" + std::string(name) + "\"");
    return found->second;
}

bool Animator::Fits(const Transition& transition) const
{
    return (transition.from.empty() || transition.from == CurrentClip()) &&
           (transition.flag.empty() || GetBool(transition.flag) == transition.flagValue);
}

void Animator::Begin(Request request)
{
    ++_revision;
    _clip = request.clip;
    // A negative count from the caller means the clip's own; a negative count in the clip becomes
    // 0, which is Forever.
    _loopsLeft = std::max(request.times < 0 ? _clip->Loops() : request.times, 0);
    _time = 0;
    _sinceBegin = 0;
    _nextEvent = 0;
    _isPlaying = true;
    _pose.Follow(*_clip);
    ShowPose();
}

void Animator::Advance()
{
    if (!_isPlaying || !IsActiveAndEnabled())
        return;

    const float seconds = (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * _speed;
    _sinceBegin += seconds;
    const float duration = _clip->Duration();
    float time = _time + seconds;
    // A long frame can cross several loops. With a duration of 0.5, _time at 0.4 and 1.2 seconds
    // to add, time is 1.6: an endless clip completes three loops, firing the events of each, and
    // shows 0.1 of the next.
    while (RunLoopTo(std::min(time, duration)) && time >= duration)
    {
        if (IsLastLoop())
            return Finish();
        if (_loopsLeft != AnimationClip::Forever)
            --_loopsLeft;
        _nextEvent = 0;
        time -= duration;
    }
}

/// False when an event or a hook has stopped or replaced the clip.
bool Animator::RunLoopTo(float time)
{
    const unsigned revision = _revision;
    const auto& events = _clip->Events();
    _time = time;
    ShowPose();
    // The index moves on before the callback runs, so an event doesn't fire twice in a loop. The
    // revision is tested first because ShowPose may already have switched clips.
    while (revision == _revision && _nextEvent < events.size() && events[_nextEvent].time <= time)
        Guarded(events[_nextEvent++].callback);
    return revision == _revision;
}

bool Animator::IsLastLoop() const
{
    // A clip without length is done after one pass, or Advance would subtract 0 for ever.
    return _loopsLeft == 1 || _clip->Duration() <= 0 || (_loopsLeft == AnimationClip::Forever && !_queue.empty());
}

void Animator::Finish()
{
    // The task is taken out before OnCompleted, so a handler that calls Play doesn't end it early.
    // A clip begun here has no task: the one from Play covers just the clip it named.
    const unsigned revision = ++_revision;
    const auto ended = std::exchange(_ended, {});
    _isPlaying = false;
    // A full blend, as the clip may be shorter than its blend time.
    _pose.Show(_time, 1);
    if (revision == _revision)
        OnCompleted.InvokeGuarded(_clip->Name());
    if (revision == _revision)
    {
        if (const Request next = TakeNext(); next.clip)
            Begin(next);
    }
    End(ended);
}

Animator::Request Animator::TakeNext()
{
    if (!_queue.empty())
    {
        const Request next = _queue.front();
        _queue.pop_front();
        return next;
    }
    for (const Transition& transition : _transitions)
    {
        if (transition.trigger.empty() && !transition.from.empty() && Fits(transition))
            return {&ClipNamed(transition.to)};
    }
    return _clip->Next().empty() ? Request() : Request{&ClipNamed(_clip->Next())};
}

void Animator::ShowPose()
{
    const float blendTime = _clip->BlendTime();
    _pose.Show(_time, blendTime > 0 ? Math::SmoothStep(0, 1, _sinceBegin / blendTime) : 1);
}

}
