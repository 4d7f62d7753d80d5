/*
 * Turns elapsed seconds into a position within a loop, hands it to the derived class through Show
 * and raises the callbacks. Advance counts the delay and then calls RunTo; a sequence calls RunTo
 * and RewindTo on its parts directly, so a part's own pause plays no role there. RunTo takes a new
 * revision and compares it after callbacks: a differing one means that the timeline was moved or
 * killed meanwhile, and the outer run stops.
 */
#include "engine/tween/timeline.h"

#include "runtime/uncaught.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Tumbletile
{
namespace
{

/// Frame times add up with rounding errors, which must not cost a whole frame at the end.
constexpr double EndTolerance = 1e-5;

}

Timeline::Timeline(TweenTarget target, double loopDuration)
    : settings{.target = std::move(target)}, _loopDuration(loopDuration > 0 ? loopDuration : 0)
{
}

void Timeline::Listen(Moment moment, std::function<void()> callback)
{
    if (callback)
        _callbacks[static_cast<std::size_t>(moment)].push_back(std::move(callback));
}

Task<> Timeline::WhenEnded()
{
    return _awaiters.emplace_back().GetTask();
}

bool Timeline::BelongsTo(const TweenTarget& target) const
{
    return settings.target.IsSameAs(target) || settings.owner.IsSameAs(target);
}

double Timeline::Duration() const
{
    // Zero length stays zero even with endless loops, which could otherwise never be run through.
    // A count of 0 is one loop; 3 loops of 2 seconds give 6.
    if (_loopDuration == 0)
        return 0;
    return settings.loops < 0 ? std::numeric_limits<double>::infinity() : _loopDuration * std::max(settings.loops, 1);
}

double Timeline::NextChange() const
{
    constexpr double Never = std::numeric_limits<double>::infinity();
    if (_isKilled || (_isComplete && !IsOrphaned()))
        return Never;
    // One whose target has gone is killed in its next frame, with its callbacks.
    if (IsOrphaned() || !_callbacks[static_cast<std::size_t>(Moment::Update)].empty())
        return 0;
    if (IsPaused())
        return Never;
    if (!_isNested && _waited < settings.delay - EndTolerance)
        return settings.delay - _waited;
    // Backwards loops answer 0, because NextChangeInLoop looks forwards only.
    if (!_hasBegun || !_isRunning || (settings.loopType == LoopType::Yoyo && _loop % 2 == 1))
        return 0;
    // The end of each loop calls back, and the next starts over.
    const double inLoop = TimeInLoop(_elapsed);
    return std::max(std::min({NextChangeInLoop(inLoop), _loopDuration - inLoop, Duration() - _elapsed}), 0.0);
}

void Timeline::Advance(float seconds)
{
    if (EndIfOrphaned() || _isPaused || _isComplete)
        return;

    // Splits the frame between delay and play: with 0.1 seconds of delay left, a frame of 0.25
    // plays 0.15.
    const double wait = std::clamp<double>(settings.delay - _waited, 0, seconds);
    _waited += wait;
    if (_waited < settings.delay - EndTolerance)
        return;

    const double time = _elapsed + seconds - wait;
    RunTo(time >= Duration() - EndTolerance ? Duration() : time);
}

void Timeline::Play()
{
    _isPaused = false;
}

void Timeline::Pause()
{
    _isPaused = true;
    _isRunning = false;
}

void Timeline::Restart()
{
    // Clears completion too, without which RunTo would return at once. Start and Begin are not
    // repeated.
    RewindTo(0);
    StartOver();
    _waited = 0;
    _isPaused = false;
    _isRunning = false;
}

void Timeline::Complete()
{
    if (std::isfinite(Duration()))
        RunTo(Duration());
}

void Timeline::Kill()
{
    if (std::exchange(_isKilled, true))
        return;
    // Stops a RunTo that is still on the stack at its next check.
    ++_revision;
    for (const auto& part : Release())
        part->Kill();
    Raise(Moment::Kill);
    _callbacks = {};
    ReleaseAwaiters();
}

void Timeline::Abandon()
{
    _isKilled = true;
    ++_revision;
    for (const auto& part : Release())
        part->Abandon();
    _callbacks = {};
    _awaiters.clear();
}

void Timeline::RunTo(double time)
{
    if (EndIfOrphaned() || _isComplete)
        return;
    const unsigned revision = ++_revision;
    if (!Enter(revision))
        return;

    time = std::min(time, Duration());
    if (!CloseLoopsBefore(LoopAt(time), revision))
        return;
    _elapsed = time;
    ShowInLoop(TimeInLoop(time), true);
    if (Interrupted(revision))
        return;

    _isComplete = time >= Duration();
    Raise(Moment::Update);
    if (_isComplete && !Interrupted(revision))
        Finish(revision);
}

void Timeline::RewindTo(double time)
{
    if (!IsActive() || !_hasBegun)
        return;
    ++_revision;
    _elapsed = std::clamp(time, 0.0, Duration());
    _loop = LoopAt(_elapsed);
    _isRunning = _isRunning && time > 0;
    // The test for time > 0 matters at zero length, where 0 already counts as the end and Restart
    // could not undo completion.
    _isComplete = _isComplete && time > 0 && time >= Duration();
    ShowInLoop(TimeInLoop(_elapsed), false);
}

bool Timeline::EndIfOrphaned()
{
    if (IsOrphaned())
        Kill();
    return _isKilled;
}

bool Timeline::Enter(unsigned revision)
{
    // Each flag is set only when its step is reached, so a run interrupted by a Start callback
    // leaves Play and Begin to the next run.
    if (!std::exchange(_hasStarted, true))
        Raise(Moment::Start);
    if (!Interrupted(revision) && !std::exchange(_isRunning, true))
        Raise(Moment::Play);
    if (!Interrupted(revision) && !std::exchange(_hasBegun, true))
        Begin();
    return !Interrupted(revision);
}

bool Timeline::CloseLoopsBefore(int loop, unsigned revision)
{
    // A long frame closes each loop it passes: with loops of 1 second, going from 0.5 to 2.25
    // shows two loop ends and raises Loop twice, then RunTo shows 0.25 of the third.
    while (_loop < loop)
    {
        ShowInLoop(_loopDuration, true);
        if (Interrupted(revision))
            return false;
        ++_loop;
        if (settings.loopType != LoopType::Yoyo)
            StartOver();
        Raise(Moment::Loop);
        if (Interrupted(revision))
            return false;
    }
    return true;
}

void Timeline::Finish(unsigned revision)
{
    // The last loop ends here, since LoopAt stays on its index at the end and CloseLoopsBefore
    // stops short of it.
    Raise(Moment::Loop);
    if (!Interrupted(revision))
        Raise(Moment::Complete);
    if (Interrupted(revision))
        return;
    // A part stays alive when complete, so that its sequence can rewind it and run it again.
    if (settings.autoKill && !_isNested)
        Kill();
    else
        ReleaseAwaiters();
}

int Timeline::LoopAt(double time) const
{
    // 3 loops of 1 second at time 3 give index 2, not 3. Zero length returns here too, before the
    // division.
    if (time >= Duration())
        return std::max(settings.loops, 1) - 1;
    return static_cast<int>(time / _loopDuration);
}

double Timeline::TimeInLoop(double time) const
{
    if (time >= Duration())
        return _loopDuration;
    // The first loop may be infinitely long.
    return _loop == 0 ? time : std::max(time - _loop * _loopDuration, 0.0);
}

void Timeline::ShowInLoop(double time, bool notify)
{
    const bool backwards = settings.loopType == LoopType::Yoyo && _loop % 2 == 1;
    Show(backwards ? _loopDuration - time : time, _loop, notify);
}

void Timeline::Raise(Moment moment)
{
    // A copy, because a callback may add others or kill the timeline.
    const auto callbacks = _callbacks[static_cast<std::size_t>(moment)];
    for (const auto& callback : callbacks)
    {
        // Asked before each callback, as the one before may have ended the target.
        if (!IsOrphaned())
            Guarded(callback);
    }
}

void Timeline::ReleaseAwaiters()
{
    for (auto& awaiter : std::exchange(_awaiters, {}))
        awaiter.SetResult();
}

}
