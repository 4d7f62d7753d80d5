/*
 * Owns a unit's two optional timers and records when its loads were requested, succeeded or
 * failed. The unit reports requests through OnAdRequested, while the other two states come from
 * the client's events. Both timers call the same request function, but starting the refresh timer
 * is left to the unit. The recorded times serve TimeSince and the debug text.
 */
#include "ads/units/ad_timers_handler.h"

#include "ads/mediation/ad_clients.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/console_log_formatting.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

namespace
{

/// The loads' times are instants, so that a change of zone or summer time or a clock set back between a request and
/// its load gives the footer no refresh an hour long and leaves no rectangle unrefreshed.
DateTime DeviceInstant()
{
    return AppTime::Get()->CurrentDeviceInstant();
}

}

AdTimersHandler::AdTimersHandler(std::string name, float refreshTimeInSeconds, float tryAgainTimeInSeconds,
                                 const std::function<void()>& requestAd)
    : _name(std::move(name))
{
    if (refreshTimeInSeconds > 0)
        _refreshTimer = std::make_unique<AdTimer>(refreshTimeInSeconds, requestAd, _name + "_RefreshTimer");
    if (tryAgainTimeInSeconds > 0)
        _tryAgainTimer = std::make_unique<AdTimer>(tryAgainTimeInSeconds, requestAd, _name + "_TryAgainTimer");
}

void AdTimersHandler::SetClient(Ref<IAdClient> client)
{
    // Drops the old client's handlers, so that its late events cannot change the state after the
    // switch.
    if (_client)
        _client->Unsubscribe(this);
    _client = std::move(client);
    // With an empty client the state and times stay as they were, and the timers are not touched.
    if (!_client)
        return;
    _client->OnAdLoaded.Add(this, [this] { Enter(LoadingState::Loaded); });
    _client->OnAdFailedToLoad.Add(this, [this] { Enter(LoadingState::Failed); });
}

void AdTimersHandler::TryAgainAfter(const std::string& error)
{
    if (!_tryAgainTimer)
    {
        Debug::Log(Format("{0}: NO FILL ({1}). Not trying again", _name, error));
        return;
    }
    Debug::Log(Format("{0}: NO FILL ({1}). Try again in {2}s", _name, error, _tryAgainTimer->DurationInSeconds()));
    // Starting also restarts: a second failure during the wait begins the full time again.
    _tryAgainTimer->Start();
}

void AdTimersHandler::StopTryAgainTimer()
{
    if (_tryAgainTimer)
        _tryAgainTimer->Stop();
}

void AdTimersHandler::CleanupTimers()
{
    // Clears the timers' callbacks but keeps the objects, so pointers from RefreshTimer() and
    // TryAgainTimer() stay valid while the handler lives.
    for (AdTimer* timer : {RefreshTimer(), TryAgainTimer()})
    {
        if (timer)
            timer->DestroyTimer();
    }
}

void AdTimersHandler::Enter(LoadingState state)
{
    // Only the entered state's time changes. The others keep their last value, which
    // LoadingTimeText relies on.
    _state = state;
    _lastTimesMap[state] = DeviceInstant();
}

TimeSpan AdTimersHandler::TimeSince(LoadingState state) const
{
    // None has no entry in the map, so only the other three states may be asked for. A state never
    // entered counts from the minimum time, which is why TimeText checks for that first.
    return DeviceInstant() - _lastTimesMap.at(state);
}

std::string AdTimersHandler::ToString() const
{
    const std::vector<std::string> lines = {
        Format("Handler Name: {0} ({1})", ConsoleLogFormatting::Bold(_name), _client ? _client->Name() : "No client"),
        "Last Load request: " + TimeText(LoadingState::Requested),
        "Last Loaded: " + TimeText(LoadingState::Loaded),
        LoadingTimeText(),
        "Last Failed: " + TimeText(LoadingState::Failed),
        Format("Loading State: {0}", _state),
        _refreshTimer ? _refreshTimer->ToString() : "Refresh Timer is disabled.",
        _tryAgainTimer ? _tryAgainTimer->ToString() : "Try Again Timer is disabled.",
    };
    return Join("\n", lines);
}

std::string AdTimersHandler::TimeText(LoadingState state) const
{
    const DateTime time = _lastTimesMap.at(state);
    return time == DateTime::MinValue() ? "Never" : Format(":{0:0}s", TimeSince(state).TotalSeconds());
}

std::string AdTimersHandler::LoadingTimeText() const
{
    if (_state == LoadingState::Requested)
        return "Currently loading...";
    // Requested at 100 and loaded at 103 gives 3, shown as ":3s". If that request failed and the
    // last load was at 40, the result is -60, and the negative sign marks the failure.
    const double seconds =
        (_lastTimesMap.at(LoadingState::Loaded) - _lastTimesMap.at(LoadingState::Requested)).TotalSeconds();
    if (seconds < 0)
        return "Last request failed";
    return "Loading Time: " + (seconds < 1 ? "Instant" : Format(":{0:0}s", seconds));
}

}
