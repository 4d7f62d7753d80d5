/*
 * Counts a level's time down from ticks fed in frame time, either by the owner's event or by
 * direct calls. Each tick goes to the freeze while one is running and to play otherwise, so frozen
 * time never shortens the level. The time left is not stored but worked out from the initial
 * duration, the elapsed play time and the extra seconds. A reset leaves the timer playing or
 * stopped as it was, so a stopped one still needs `ContinueTimer`.
 */
#include "metagame/timers/time_manager.h"

#include "engine/math/scalar.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "runtime/format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tumbletile
{

TimeManager::TimeManager(IFrameDeltaTimeProvider& deltaTimeProvider) : _deltaTimeProvider(deltaTimeProvider)
{
    World::ForeseeChanges(GetLifetime(), [this] {
        // Timer time becomes real time here: 0.4 seconds to the next change at scale 2 come in
        // 0.2. A scale of 0 would divide by zero, and nothing changes then anyway.
        return Time::Scale() > 0 ? NextShownChangeIn() / Time::Scale() : std::numeric_limits<double>::infinity();
    });
}

float TimeManager::TimeRemaining() const
{
    return static_cast<float>(_initialDuration) - _totalTimeElapsed + static_cast<float>(_extraTime);
}

void TimeManager::SetFrozen(bool frozen)
{
    _frozen = frozen;
    OnFreezeStateChange.Invoke(frozen);
}

void TimeManager::ResetTimer(int runtimeDataTimeRemaining)
{
    _initialDuration = runtimeDataTimeRemaining;
    _extraTime = 0;
    _totalTimeElapsed = 0;
    SetFrozen(false);
    _frozenCurrentDuration = 0;
}

void TimeManager::ContinueTimer()
{
    // A second call while playing must not subscribe again, or every frame would count twice.
    if (std::exchange(_isPlaying, true))
        return;
    _deltaTimeProvider.OnUpdateEvent.Add(this, &TimeManager::Tick);
}

void TimeManager::StopTimer()
{
    _isPlaying = false;
    _deltaTimeProvider.OnUpdateEvent.Remove(this, &TimeManager::Tick);
}

void TimeManager::Tick(float deltaTime)
{
    if (_isPlaying && _frozen)
        AdvanceFreeze(deltaTime);
    else if (_isPlaying)
        AdvancePlay(deltaTime);
    OnTimeRemainingChangeEvent.Invoke(TimeRemaining());
}

void TimeManager::AdvanceFreeze(float deltaTime)
{
    _frozenCurrentDuration += deltaTime;
    if (_frozenCurrentDuration < FrozenMaxDuration)
        return;
    SetFrozen(false);
    _frozenCurrentDuration = 0;
}

void TimeManager::AdvancePlay(float deltaTime)
{
    _totalTimeElapsed += deltaTime;
    if (TimeRemaining() > 0)
        return;
    // Stopped and set to exactly zero before the event, so that a listener which resets and
    // continues the timer is not undone afterwards.
    StopTimer();
    _extraTime = 0;
    _totalTimeElapsed = static_cast<float>(_initialDuration);
    OnTimerRunOut.Invoke();
}

double TimeManager::NextShownChangeIn() const
{
    if (!_isPlaying)
        return std::numeric_limits<double>::infinity();
    if (_frozen)
        return std::max(FrozenMaxDuration - static_cast<double>(_frozenCurrentDuration), 0.0);
    // The clock shows the seconds left rounded up, so it changes as they pass the next whole second down.
    const double remaining = std::max(TimeRemaining(), 0.0f);
    // With 12.4 seconds left the clock shows 13 and changes in 0.4; with exactly 12 left it
    // changes in a full second.
    return remaining - (std::ceil(remaining) - 1);
}

void TimeManager::FreezePowerUp()
{
    SetFrozen(true);
    _frozenCurrentDuration = 0;
}

void TimeManager::AddSecondsToRemainingTime(int seconds)
{
    _extraTime += seconds;
    OnTimeRemainingChangeEvent.Invoke(TimeRemaining());
}

std::string TimeManager::GetTimeFormatFromSeconds(float secondsToShow)
{
    // 59.2 seconds round up to 60 and so read "01:00", not "0:60".
    const int total = Math::CeilToInt(secondsToShow);
    const int minutes = total / 60;
    return Format(minutes != 0 ? "{0:D2}:{1:D2}" : "{0}:{1:D2}", minutes, total % 60);
}

}
