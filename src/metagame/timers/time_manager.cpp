#include "metagame/timers/time_manager.h"

#include "runtime/format.h"

#include <cmath>

namespace Tumbletile
{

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
    StopTimer();
    _extraTime = 0;
    _totalTimeElapsed = static_cast<float>(_initialDuration);
    OnTimerRunOut.Invoke();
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
    const int total = static_cast<int>(std::ceil(secondsToShow));
    const int minutes = total / 60;
    return Format(minutes != 0 ? "{0:D2}:{1:D2}" : "{0}:{1:D2}", minutes, total % 60);
}

}
