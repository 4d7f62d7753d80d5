#include "metagame/clock/app_time.h"

#include "engine/assets/assets.h"
#include "foundation/cache/damaged_record.h"
#include "metagame/clock/online_app_time.h"
#include "metagame/storage/stored_json.h"
#include "runtime/clock.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile
{

namespace
{

constexpr int DaysInWeek = 7;

DateTime Combine(DateTime date, DateTime hour, DateTime minuteAndSecond)
{
    return {date.Year(), date.Month(), date.Day(), hour.Hour(), minuteAndSecond.Minute(), minuteAndSecond.Second()};
}

DateTime WholeSeconds(DateTime time)
{
    return Combine(time, time, time);
}

int DaysUntil(DateTime start, DayOfWeek weekday)
{
    return static_cast<int>(weekday) - static_cast<int>(start.DayOfWeek());
}

/// How far the clock may run ahead of the real time that passed before it counts as a leap.
constexpr TimeSpan LeapBeyondUptime(60 * TimeSpan::TicksPerSecond);

/// A reading that has not gone back is taken as it is. One behind the latest runs on from the latest by the real time
/// that has passed, until the reading is the later again.
DateTime NeverEarlier(DateTime reading, DateTime latest, TimeSpan elapsed)
{
    return reading >= latest ? reading : std::max(reading, latest + elapsed);
}

struct LatestTimes
{
    DateTime game;
    DateTime device;

    void Fields(JsonFields& field)
    {
        TicksField(field, "GameTime", game);
        TicksField(field, "DeviceTime", device);
    }
};

}

Ref<AppTime> AppTime::Get()
{
    static const Ref<AppTime> clock = Assets::Create<AppTime>("AppTime");
    return clock;
}

AppTime::AppTime() : _onlineAppTime(std::make_shared<OnlineAppTime>()), _current(WholeSeconds(DateTime::Now())) {}

void AppTime::Initialize()
{
    _onlineAppTime->OnConnectionStatusChanged.Add(this, &AppTime::NotifyConnectables);
    _fakeTimeMark.Restart();
    _onlineAppTime->Initialise();
    LoadLatest();
    Prefs::OnCommitting().Remove(this, &AppTime::SaveLatest);
    Prefs::OnCommitting().Add(this, &AppTime::SaveLatest);

    _current = WholeSeconds(_latestLive);
    _useDebugValuesDate = _useDebugValuesHour = _useDebugValuesMinute = false;
    if (Prefs::GetInt("saveTimeValues") == 1)
        RestoreDebugValues();
    _fakeTime = _current;

    Load();
    Tick();
    Save();
}

void AppTime::RestoreDebugValues()
{
    try
    {
        _current = DateTime(Prefs::GetInt("fakeYear"), Prefs::GetInt("fakeMonth"), Prefs::GetInt("fakeDay"),
                            Prefs::GetInt("fakeHour"), Prefs::GetInt("fakeMinute"));
    }
    catch (const ArgumentException&)
    {
        ReportDamagedRecord("saveTimeValues", std::current_exception());
        return;
    }
    _useDebugValuesDate = Prefs::GetInt("debugDays") == 1;
    _useDebugValuesHour = Prefs::GetInt("debugHours") == 1;
    _useDebugValuesMinute = Prefs::GetInt("debugMinutes") == 1;
}

void AppTime::Tick()
{
    _onlineAppTime->UpdateTime();
    _fakeTime += _fakeTimeMark.TakeWholeSeconds();
    if (!_useDebugValuesDate)
        _deviceTimeOffset = {};

    const double uptime = std::trunc((Clock::Uptime() - _uptimeMark).TotalSeconds());
    const TimeSpan elapsed = TimeSpan::FromSeconds(std::max(uptime, 0.0));
    _uptimeMark += elapsed;
    const DateTime liveRunOn = _latestLive + elapsed + LeapBeyondUptime;
    const DateTime deviceRunOn = _latestDevice + elapsed + LeapBeyondUptime;
    _latestLive = NeverEarlier(LiveTime(), _latestLive, elapsed);
    _latestDevice = NeverEarlier(DateTime::Now(), _latestDevice, elapsed);
    // A clock that leaps forward is stored at once: left for the next frame that stores something, a kill on a still
    // screen would leave the earlier time, and a launch with the clock set back would start from it.
    if (_latestLive > liveRunOn || _latestDevice > deviceRunOn)
        SaveLatest();

    const DateTime now = _latestLive;
    const bool fakesHour = _useDebugValuesDate && _useDebugValuesHour;
    const bool fakesMinute = fakesHour && _useDebugValuesMinute;
    const DateTime day = _useDebugValuesDate ? _fakeTime : now;

    // The whole new time is in place before anyone hears of it, and the day comes first, as with the debug moves:
    // at midnight an hour listener would otherwise read the new hour on the old date, a day in the past, and act
    // before the day's listeners had moved on.
    const DateTime before = _current;
    _current = Combine(_current, fakesHour ? _fakeTime : now, fakesMinute ? _fakeTime : now);
    const bool dayChanged = day.Date() != before.Date();
    if (dayChanged)
        _current = Combine(day, _current, _current);

    if (dayChanged)
        dayChangedTimeEvent.Invoke(_current);
    if (_current.Hour() != before.Hour())
        hourChangedTimeEvent.Invoke(_current);
}

DateTime AppTime::LiveTime() const
{
    return OnlineTimeConnected() ? _onlineAppTime->CurrentTime() : DateTime::Now();
}

void AppTime::Save()
{
    Prefs::SetString(SAVE_KEY, ToJsonText(CurrentDate()));
    SaveLatest();
}

void AppTime::LoadLatest()
{
    _uptimeMark = Clock::Uptime();
    const auto stored = LoadStored<LatestTimes>(LATEST_TIME_KEY);
    _latestLive = std::max(LiveTime(), stored ? stored->game : DateTime());
    _latestDevice = std::max(DateTime::Now(), stored ? stored->device : DateTime());
}

DateTime AppTime::HeldDeviceTime()
{
    const auto stored = LoadStored<LatestTimes>(LATEST_TIME_KEY);
    return std::max(DateTime::Now(), stored ? stored->device : DateTime());
}

void AppTime::SaveLatest()
{
    Prefs::SetString(LATEST_TIME_KEY, ToJsonText(LatestTimes{_latestLive, _latestDevice}));
}

void AppTime::Load()
{
    const auto lastLaunch = LoadStored<SimplifiedDateStruct>(SAVE_KEY);
    DayPassedSinceLastLaunch =
        lastLaunch && lastLaunch->IsValid() && lastLaunch->CheckAtLeastADayPassedSince(CurrentDate());
}

bool AppTime::CheckSaveExists() const
{
    return Prefs::HasKey(SAVE_KEY);
}

std::string AppTime::CurrentDayString() const
{
    return EnumName(_current.DayOfWeek());
}

DateTime AppTime::CurrentDeviceTime() const
{
    return std::max(DateTime::Now(), _latestDevice) + _deviceTimeOffset;
}

DateTime AppTime::CurrentInstant() const
{
    return _current.WithKind(DateTimeKind::Local).ToUniversalTime();
}

DateTime AppTime::CurrentDeviceInstant() const
{
    return CurrentDeviceTime().WithKind(DateTimeKind::Local).ToUniversalTime();
}

DateTime AppTime::HeldDeviceInstant()
{
    return HeldDeviceTime().WithKind(DateTimeKind::Local).ToUniversalTime();
}

TimeSpan AppTime::TimeUntilTomorrow() const
{
    return TimeUntilSpecified(_current.Date().AddDays(1));
}

TimeSpan AppTime::TimeUntilNextFriday() const
{
    return TimeUntilSpecified(GetNextWeekday(_current, DayOfWeek::Friday));
}

DateTime AppTime::GetNextWeekday(DateTime start, DayOfWeek weekday)
{
    const int days = DaysUntil(start, weekday);
    return start.Date().AddDays(days > 0 ? days : days + DaysInWeek);
}

DateTime AppTime::GetLastWeekday(DateTime start, DayOfWeek weekday)
{
    return start.Date().AddDays(DaysUntil(start, weekday));
}

bool AppTime::OnlineTimeConnected() const
{
    return _onlineAppTime->IsConnected();
}

std::string AppTime::GetOnlineTimeFetchedURL() const
{
    return _onlineAppTime->DebugGetFetchedURL();
}

void AppTime::RefreshOnlineTimeOnAppFocus()
{
    _onlineAppTime->RefreshOnlineTimeOnAppFocus();
}

void AppTime::RegisterToOnlineAppTimeStatusChange(IConnectable* connectable)
{
    if (!_connectables.Contains(connectable, &IConnectable::ChangeConnectivityStatus))
        _connectables.Add(connectable, &IConnectable::ChangeConnectivityStatus);
}

void AppTime::RemoveFromOnlineAppTimeStatusChange(IConnectable* connectable)
{
    _connectables.Remove(connectable, &IConnectable::ChangeConnectivityStatus);
}

void AppTime::NotifyConnectables(bool status) const
{
    _connectables.Invoke(status);
}

void AppTime::MoveByDay(int days)
{
    MoveBy(TimeSpan::FromDays(days));
}

void AppTime::MoveByHour(int hours)
{
    _useDebugValuesHour = true;
    MoveBy(TimeSpan::FromHours(hours));
}

void AppTime::MoveByMinute(int minutes)
{
    _useDebugValuesHour = true;
    _useDebugValuesMinute = true;
    MoveBy(TimeSpan::FromMinutes(minutes));
}

void AppTime::MoveBy(TimeSpan distance)
{
    const DateTime before = _current;
    _current += distance;
    _fakeTime = _current;
    _deviceTimeOffset += distance;
    _useDebugValuesDate = true;

    const bool dayChanged = _current.Date() != before.Date();
    if (dayChanged)
        dayChangedTimeEvent.Invoke(_current);
    if (dayChanged || _current.Hour() != before.Hour())
        hourChangedTimeEvent.Invoke(_current);
}

void AppTime::DebugInternetOff(bool off)
{
    _onlineAppTime->DebugInternetOff(off);
}

void AppTime::AddSecondsToFakeCurrentTime(float seconds)
{
    _fakeTime = _fakeTime.AddSeconds(seconds);
}

void AppTime::ForceAddSecondsToTime(float seconds)
{
    _onlineAppTime->AddSecondsToCurrentTime(seconds);
    AddSecondsToFakeCurrentTime(seconds);
}

}
