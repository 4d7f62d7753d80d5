/*
 * Runs a countdown by comparing the unscaled clock with a start time on each input frame. Start
 * registers Tick, and either Stop or running out removes it again. Pausing leaves Tick registered
 * but idle.
 */
#include "ads/units/ad_timer.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/utilities/color_utilities.h"
#include "runtime/format.h"

#include <utility>

namespace Tumbletile
{

AdTimer::AdTimer(float durationInSeconds, std::function<void()> timeoutCallback, std::string name)
    : _name(std::move(name)), _durationInSeconds(durationInSeconds), _callback(std::move(timeoutCallback))
{
}

void AdTimer::Start()
{
    // Ends any earlier run first, so a restart does not leave Tick registered twice.
    Stop();
    _wasStarted = true;
    _state = TimerState::Running;
    _startTime = Time::Unscaled();
    World::On(FramePhase::Input).Add(this, &AdTimer::Tick);
    // Checks at once, which lets a duration of 0 run out inside Start.
    Tick();
}

void AdTimer::Start(float duration)
{
    _durationInSeconds = duration;
    Start();
}

bool AdTimer::Stop()
{
    if (!std::exchange(_wasStarted, false))
        return false;
    EndRun();
    return true;
}

void AdTimer::EndRun()
{
    World::On(FramePhase::Input).Remove(this, &AdTimer::Tick);
    _state = TimerState::Idle;
    _elapsed = 0;
}

bool AdTimer::Pause()
{
    if (!IsRunning())
        return false;
    _state = TimerState::Paused;
    return true;
}

void AdTimer::Resume()
{
    if (!IsPaused())
        return;
    // Moves the start so that the pause does not count: with 4s elapsed and a resume at 20, the
    // start becomes 16.
    _startTime = Time::Unscaled() - _elapsed;
    _state = TimerState::Running;
}

void AdTimer::DestroyTimer()
{
    Stop();
    _callback = nullptr;
}

void AdTimer::Tick()
{
    if (!IsRunning())
        return;
    _elapsed = Time::Unscaled() - _startTime;
    if (_elapsed < _durationInSeconds)
        return;

    // Goes idle before the callback, so that a Start made inside it is not undone afterwards.
    // _wasStarted stays true.
    EndRun();
    // A copy, since the callback may destroy the timer.
    if (const auto callback = _callback)
        callback();
}

std::string AdTimer::ToString() const
{
    if (IsIdle())
        return ColorUtilities::ToWhite(Format("{0}({1}s) is {2}", _name, _durationInSeconds, _state));
    const auto text = Format("{0}({1}s) is {2}: {3:0}s", _name, _durationInSeconds, _state, RemainingTimeInSeconds());
    return IsPaused() ? ColorUtilities::ToYellow(text) : ColorUtilities::ToGreen(text);
}

}
