#pragma once

#include "metagame/timers/frame_delta_time_provider.h"

#include <string>

namespace Tumbletile
{

/// The countdown of one level, in frame time. `DataManager` owns it and ticks it once a frame.
class TimeManager : public Tracked
{
public:
    static constexpr int FrozenMaxDuration = 10;

    /// The countdown counts in a hook, where a window that rests between frames would not see its seconds come: it
    /// tells `World::NextChangeIn` when they do.
    explicit TimeManager(IFrameDeltaTimeProvider& deltaTimeProvider);

    /// Raised at every tick, also while the timer is stopped.
    Event<float> OnTimeRemainingChangeEvent;
    Event<bool> OnFreezeStateChange;
    Event<> OnTimerRunOut;

    float TimeRemaining() const;

    /// Play time, without the frozen time.
    float TotalTimeElapsed() const { return _totalTimeElapsed; }
    bool IsPlaying() const { return _isPlaying; }
    bool Frozen() const { return _frozen; }
    void SetFrozen(bool frozen);
    float FrozenCurrentDuration() const { return _frozenCurrentDuration; }

    void ResetTimer(int runtimeDataTimeRemaining);
    void ContinueTimer();
    void StopTimer();
    void Tick(float deltaTime);

    /// A freeze during a freeze starts it over.
    void FreezePowerUp();
    void AddSecondsToRemainingTime(int seconds);
    void RemoveSecondsFromRemainingTime(int seconds) { AddSecondsToRemainingTime(-seconds); }

    /// How long, in the timer's time, until what it shows next changes: the whole seconds left, or the end of a freeze.
    /// Infinite while it stands.
    double NextShownChangeIn() const;

    /// "0:45" under a minute and "01:15" from there on, rounded up.
    static std::string GetTimeFormatFromSeconds(float secondsToShow);

private:
    void AdvanceFreeze(float deltaTime);
    void AdvancePlay(float deltaTime);

    IFrameDeltaTimeProvider& _deltaTimeProvider;
    int _initialDuration = 0;
    int _extraTime = 0;
    float _totalTimeElapsed = 0;
    float _frozenCurrentDuration = 0;
    bool _isPlaying = false;
    bool _frozen = false;
};

}
