#pragma once

#include "runtime/enum_names.h"
#include "runtime/ref.h"

#include <functional>
#include <string>

namespace Tumbletile
{

enum class TimerState
{
    Idle,
    Paused,
    Running,
};
TUMBLETILE_ENUM_NAMES(TimerState, Idle, Paused, Running);

/// A countdown in unscaled time that can be paused. Its callback finds it idle, and may start it again.
class AdTimer : public Tracked
{
public:
    AdTimer(float durationInSeconds, std::function<void()> timeoutCallback, std::string name);

    const std::string& Name() const { return _name; }
    float DurationInSeconds() const { return _durationInSeconds; }
    float ElapsedTimeInSeconds() const { return static_cast<float>(_elapsed); }
    /// -1 while idle.
    float RemainingTimeInSeconds() const { return IsIdle() ? -1 : _durationInSeconds - ElapsedTimeInSeconds(); }
    TimerState State() const { return _state; }
    bool IsIdle() const { return _state == TimerState::Idle; }
    bool IsPaused() const { return _state == TimerState::Paused; }
    bool IsRunning() const { return _state == TimerState::Running; }

    /// A duration of 0 or less runs out before these return.
    void Start();
    void Start(float duration);
    /// False when it has not been started since the last stop. A run that ran out still counts as started.
    bool Stop();
    /// False unless it was running.
    bool Pause();
    void Resume();
    /// Stops it for good.
    void DestroyTimer();

    /// Rich text for the debug overlay.
    std::string ToString() const;

private:
    void Tick();
    void EndRun();

    std::string _name;
    float _durationInSeconds;
    std::function<void()> _callback;
    TimerState _state = TimerState::Idle;
    bool _wasStarted = false;
    double _startTime = 0;
    double _elapsed = 0;
};

}
