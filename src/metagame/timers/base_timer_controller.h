#pragma once

#include "engine/scene/component.h"
#include "metagame/timers/timer_request_data.h"
#include "runtime/event.h"

#include <optional>
#include <string>

namespace Tumbletile
{

/// A countdown that survives restarts: it stores its request under its key, and on load works out how many whole
/// periods passed while the game was closed. Its listeners may start it again.
class BaseTimerController : public Component
{
public:
    /// Measures against the game's clock until `appTime` is given another.
    explicit BaseTimerController(std::string key = "base-timer");

    Ref<AppTime> appTime;
    std::string timerDataKey;

    /// The whole periods that passed offline, and the ticks already spent of the period in progress.
    Event<int, std::int64_t> onLoad;
    Event<TimeSpan> onTimeRemainingUpdate;

    /// The whole periods that passed, and the ticks left of the period in progress.
    Event<int, std::int64_t> onTimerComplete;

    /// As of the latest update.
    TimeSpan TimeRemaining() const { return _timeRemaining; }
    /// As the game's clock reads now, which may have leapt since the latest update; the latest update's when stopped.
    TimeSpan CurrentTimeRemaining() const;
    bool IsRunning() const { return _isRunning; }
    static DateTime DeviceLocalTime() { return DateTime::Now(); }

    /// Begins a period that started `paddingFromCurrentTime` ago. The first update comes at once.
    void StartTimer(TimeSpan duration, TimeSpan paddingFromCurrentTime, int updateInterval, bool elapseOffline,
                    bool continueOnLoad, bool restartOnLoad);

    /// Does nothing to a stopped timer. A negative duration shortens it.
    void IncreaseCurrentTimer(TimeSpan duration);
    void StopTimer();
    void Reset();

    void Save();
    void ClearSave();

    /// Returns whether a request was stored and could be read.
    bool Load();

    /// Whether a request is stored, readable or not. One that could not be read has been reported as it was read.
    bool HasStoredRequest() const;

protected:
    virtual void OnTimeRemainingUpdate();
    virtual void OnTimerComplete();
    virtual void OnLoad(int timesPassed, std::int64_t paddingToRemoveFromCurrentTimeWhenStartingTimer);

private:
    void ContinueTimer();
    void CatchUp(DateTime now);
    void RestartIfAheadOfTheClock();
    TimeSpan RemainingOf(const TimerRequestData& request) const;
    Task<> RunUpdates(unsigned run);

    std::optional<TimerRequestData> _timerRequestData;
    TimeSpan _timeRemaining;
    bool _isRunning = false;

    /// Counts the starts, so that the update routine of an earlier one ends.
    unsigned _run = 0;
};

}
