/*
 * Runs a stored countdown whose remaining time is worked out from a start instant, a duration and
 * the device clock. `StartTimer` and `Load` lead to `ContinueTimer`, whose routine calls
 * `OnTimeRemainingUpdate` at each interval until the time is up and `OnTimerComplete` stops the
 * timer and notifies. A period found to have ended at loading goes through `CatchUp` to the
 * `onLoad` listeners instead. `_run` numbers the starts, so that a routine from an earlier one can
 * tell that it is out of date.
 */
#include "metagame/timers/base_timer_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

BaseTimerController::BaseTimerController(std::string key) : appTime(AppTime::Get()), timerDataKey(std::move(key)) {}

void BaseTimerController::StartTimer(TimeSpan duration, TimeSpan paddingFromCurrentTime, int updateInterval,
                                     bool elapseOffline, bool continueOnLoad, bool restartOnLoad)
{
    _timerRequestData = TimerRequestData{
        .requestedDuration = duration.Ticks(),
        .updateInterval = updateInterval,
        .elapseOffline = elapseOffline,
        .continueOnLoad = continueOnLoad,
        .restartOnLoad = restartOnLoad,
        .requestedInstant = {},
    };
    // The padding moves the start into the past and so shortens the countdown: 10 minutes with a
    // padding of 3 leaves 7.
    _timerRequestData->StartAt(AddSaturated(appTime->CurrentDeviceInstant(), -paddingFromCurrentTime));
    Debug::Log("START TIMER: " + Owner()->Name());
    Save();
    ContinueTimer();
}

void BaseTimerController::ContinueTimer()
{
    _isRunning = true;
    // The new number ends the loop of an earlier start at its next check; otherwise two routines
    // would update the same timer.
    ++_run;
    // With an interval of 0 there is no routine, and so no regular update that would notice the
    // end.
    if (_timerRequestData->updateInterval != 0)
        StartRoutine(RunUpdates(_run));
}

Task<> BaseTimerController::RunUpdates(unsigned run)
{
    while (run == _run && _isRunning && _timerRequestData)
    {
        // Copied before the update, which may complete the timer and clear the request.
        const int interval = _timerRequestData->updateInterval;
        OnTimeRemainingUpdate();
        co_await DelayRealtime(interval);
    }
}

void BaseTimerController::IncreaseCurrentTimer(TimeSpan duration)
{
    if (!_isRunning || !_timerRequestData)
        return;
    // Kept up to date, so that a second increase before the next update does not undo this one.
    _timeRemaining += duration;
    // What is left, including the increase, becomes the new duration: 4 minutes left and 5 added
    // make a request of 9.
    _timerRequestData->ChangeDuration(_timeRemaining, *appTime);
    Save();
}

void BaseTimerController::StopTimer()
{
    _timerRequestData.reset();
    _isRunning = false;
    ClearSave();
}

void BaseTimerController::Reset()
{
    // Unlike `StopTimer`, this keeps the request and stores it, so a later `Load` can pick it up.
    // The routine ends when it next checks the flag.
    _isRunning = false;
    Save();
}

void BaseTimerController::Save()
{
    // A timer without a request also removes its old record, so that `Load` does not bring it
    // back.
    if (_timerRequestData)
        SaveStored(timerDataKey, *_timerRequestData);
    else if (Prefs::HasKey(timerDataKey))
        ClearSave();
}

void BaseTimerController::ClearSave()
{
    Prefs::DeleteKey(timerDataKey);
    Prefs::Save();
}

bool BaseTimerController::Load()
{
    if (!Prefs::HasKey(timerDataKey))
    {
        Debug::Log("Timer " + Owner()->Name() + " has no key saved on load.");
        return false;
    }
    const auto stored = LoadStored<TimerRequestData>(timerDataKey);
    if (!stored)
        return false;

    _timerRequestData = stored;
    // True means that a request was restored, not that it is counting: without both flags it is
    // only held in memory, and a timer that already runs keeps its routine.
    if (!stored->elapseOffline || !stored->continueOnLoad || _isRunning)
        return true;

    const DateTime now = appTime->CurrentDeviceInstant();
    // Within the first period the countdown simply goes on. After that the timer is not continued
    // here, and the `onLoad` listeners learn how many periods have passed.
    if (stored->TimesPassed(now) < 1)
        ContinueTimer();
    else
        CatchUp(now);
    return true;
}

bool BaseTimerController::HasStoredRequest() const
{
    return Prefs::HasKey(timerDataKey);
}

void BaseTimerController::CatchUp(DateTime now)
{
    TimerRequestData& request = *_timerRequestData;
    const std::string& name = Owner()->Name();
    const int timesPassed = request.TimesPassed(now);
    const TimeSpan remaining = request.TimeToPeriodEnd(now);
    // The part of the current period that is already used up: a 10-minute period with 4 minutes to
    // its end gives 6. The lower bound of zero keeps the new start from landing ahead of the
    // clock.
    const TimeSpan spent = std::max(request.RequestedDuration() - remaining, TimeSpan::Zero());

    Debug::Log(Format("SET TIMER STATE OFFLINE AND GET REMAINING {0} REMAINING MINUTES FOR TIMER: {1}", timesPassed,
                      remaining));
    Debug::Log(Format("SET TIMER STATE OFFLINE AND GET REMAINING {0} requested date before: {1}", name,
                      request.RequestedDate()));
    request.StartAt(AddSaturated(now, -spent));
    Debug::Log(Format("SET TIMER STATE OFFLINE AND GET REMAINING {0} requested date after result: {1}", name,
                      request.RequestedDate()));
    // The spent ticks have the meaning of `StartTimer`'s padding, so a listener can start the
    // timer partway into the period.
    OnLoad(timesPassed, spent.Ticks());
}

// Otherwise a debug move back, or a damaged start, would add the distance to the countdown.
void BaseTimerController::RestartIfAheadOfTheClock()
{
    if (_timerRequestData->RequestedInstant() <= appTime->CurrentDeviceInstant())
        return;
    _timerRequestData->ChangeDuration(_timerRequestData->RequestedDuration(), *appTime);
    Save();
}

TimeSpan BaseTimerController::RemainingOf(const TimerRequestData& request) const
{
    // Not held at zero: 10 minutes that began 12 minutes ago give -2, which
    // `OnTimeRemainingUpdate` takes as complete. A start in the future would give more than the
    // duration, which is why callers deal with that case first.
    return request.RequestedDuration() - (appTime->CurrentDeviceInstant() - request.RequestedInstant());
}

TimeSpan BaseTimerController::CurrentTimeRemaining() const
{
    // A timer that is not running gives the last value it worked out.
    if (!_isRunning || !_timerRequestData)
        return _timeRemaining;
    // A start ahead of the clock begins the period anew at the next update.
    if (_timerRequestData->RequestedInstant() > appTime->CurrentDeviceInstant())
        return _timerRequestData->RequestedDuration();
    return RemainingOf(*_timerRequestData);
}

void BaseTimerController::OnTimeRemainingUpdate()
{
    RestartIfAheadOfTheClock();
    // A copy, because listeners may clear or replace the request while they are being notified,
    // and the log below still reads it.
    const TimerRequestData request = *_timerRequestData;
    const unsigned run = _run;
    _timeRemaining = RemainingOf(request);
    // `IncreaseCurrentTimer` raises `_timeRemaining` itself, so the check below sees time that a
    // listener adds at the last moment, and the timer goes on.
    onTimeRemainingUpdate.Invoke(_timeRemaining);

    // A listener may have stopped, restarted or lengthened the timer.
    if (run != _run || !_timerRequestData || _timeRemaining > TimeSpan::Zero())
        return;
    Debug::Log(Format("TIME REMAINING WAS {0} with requested duration {1} and requested date {2} ", _timeRemaining,
                      request.RequestedDuration(), request.RequestedDate()));
    OnTimerComplete();
}

void BaseTimerController::OnTimerComplete()
{
    const DateTime now = appTime->CurrentDeviceInstant();
    const TimerRequestData request = *_timerRequestData;
    // Stopping clears the request, hence the copy above. It comes before the notification so that
    // a listener can start the timer again without the new request being wiped.
    StopTimer();
    onTimerComplete.Invoke(request.TimesPassed(now), request.TimeToPeriodEnd(now).Ticks());
}

void BaseTimerController::OnLoad(int timesPassed, std::int64_t paddingToRemoveFromCurrentTimeWhenStartingTimer)
{
    onLoad.Invoke(timesPassed, paddingToRemoveFromCurrentTimeWhenStartingTimer);
}

}
