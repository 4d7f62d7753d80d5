#include "metagame/clock/app_time.h"

#include "engine/assets/assets.h"
#include "foundation/cache/damaged_record.h"
#include "metagame/clock/online_app_time.h"
#include "metagame/storage/stored_json.h"
#include "runtime/clock.h"

#include <algorithm>
#include <functional>
#include <vector>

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

/// How far a clock may move from the real time that passed before it counts as a leap.
constexpr TimeSpan LeapBeyondRealTime(60 * TimeSpan::TicksPerSecond);

DateTime Utc(DateTime time)
{
    return time.WithKind(DateTimeKind::Utc);
}

/// A local time of an older save, read in the current zone.
DateTime FromLocal(DateTime local)
{
    return local.WithKind(DateTimeKind::Local).ToUniversalTime();
}

/// Across a restart of the machine, where nothing measured the time, a clock that reads less than this short of its
/// moment, or later, has been put right, as the network or a player sets it. One further behind has stayed behind.
constexpr TimeSpan PutRight(10 * TimeSpan::TicksPerMinute);

void RequireWithin(DateTime time, DateTime first, DateTime last, std::string_view name)
{
    if (time < first)
        throw JsonException("is earlier than any clock reads", std::string(name));
    if (time > last)
        throw JsonException("leaves the clock no room to go on", std::string(name));
}

struct LatestTimes
{
    /// Local: the latest calendar time shown and the device's time, all that older saves hold.
    std::optional<DateTime> game;
    std::optional<DateTime> device;
    /// In UTC.
    std::optional<DateTime> gameInstant;
    std::optional<DateTime> deviceInstant;
    std::optional<DateTime> deviceReading;
    /// The start of the machine, and how long it had run, when the moments were those.
    std::optional<std::string> bootId;
    std::optional<std::int64_t> sinceBoot;
    /// The device's reading was stored, but damaged: nothing tells what its clock moved since.
    bool readingLost = false;
    /// The damaged members, each dropped alone, and why.
    std::vector<std::string> dropped;

    void Fields(JsonFields& field)
    {
        // No system clock reads earlier than 1970, and the moments start from its readings. A local time may lie a
        // day either side of its moment.
        const DateTime first = DateTime::UnixEpoch();
        const DateTime last = AppTime::LastInstant();
        Member(field, "GameTime", game, first.AddDays(-1), last.AddDays(1));
        Member(field, "DeviceTime", device, first.AddDays(-1), last.AddDays(1));
        Member(field, "GameInstant", gameInstant, first, last);
        Member(field, "DeviceInstant", deviceInstant, first, last);
        if (!Member(field, "DeviceReading", deviceReading, first, last))
            readingLost = true;
        Member(bootId, [&] { BootIdField(field); });
        Member(sinceBoot, [&] {
            field.OmitEmpty("SinceBoot", sinceBoot);
            // No machine has run for less than nothing, nor longer than it has run since.
            if (field.IsReading() && sinceBoot &&
                (*sinceBoot < 0 || (IsThisBoot() && TimeSpan(*sinceBoot) > Clock::SinceBoot())))
                throw JsonException("is no time that this machine has run", "SinceBoot");
        });
        // The game writes both moments whenever it stores the record.
        if (field.IsReading() && !game && !gameInstant && !device && !deviceInstant)
            dropped.emplace_back("holds no moment");
    }

    bool IsThisBoot() const { return bootId && sinceBoot && !bootId->empty() && *bootId == Clock::BootId(); }

    /// The real time since the moments were stored, where the machine has run all along.
    std::optional<TimeSpan> Away() const
    {
        return IsThisBoot() && !readingLost ? std::optional(Clock::SinceBoot() - TimeSpan(*sinceBoot)) : std::nullopt;
    }

    /// Each moment is read from the local time of an older save where it is missing or damaged, then from the other
    /// moment, which the clock kept as it kept this one, and only where all are lost is it the device's clock, which
    /// may have been set back meanwhile.
    DateTime DeviceInstant(DateTime now) const { return StoredDevice().value_or(StoredGame().value_or(now)); }

    DateTime GameInstant(DateTime now) const { return StoredGame().value_or(StoredDevice().value_or(now)); }

    /// The device's last reading; an older save held the device's time while its clock was behind, so its reading is
    /// taken to be that time. Nothing where it was damaged.
    std::optional<DateTime> DeviceReading(DateTime now) const
    {
        if (readingLost)
            return std::nullopt;
        return Utc(deviceReading.value_or(DeviceInstant(now)));
    }

private:
    std::optional<DateTime> StoredGame() const
    {
        return gameInstant ? std::optional(Utc(*gameInstant)) : game ? std::optional(FromLocal(*game)) : std::nullopt;
    }

    std::optional<DateTime> StoredDevice() const
    {
        return deviceInstant ? std::optional(Utc(*deviceInstant))
               : device      ? std::optional(FromLocal(*device))
                             : std::nullopt;
    }

    /// The boot's id is the text that the system gives; a number or anything else in its place is damaged.
    void BootIdField(JsonFields& field)
    {
        if (!field.IsReading())
        {
            field.OmitEmpty("BootId", bootId);
            return;
        }
        std::optional<Json> id;
        field.OmitEmpty("BootId", id);
        if (id && !id->IsNull() && !id->IsString())
            throw JsonException("is no text", "BootId");
        bootId = id && id->IsString() ? std::optional(id->AsString()) : std::nullopt;
    }

    /// Reads one member, and drops it alone, noted, where it is damaged. Says whether it was sound.
    template <class T>
    bool Member(std::optional<T>& value, const std::function<void()>& visit)
    {
        try
        {
            visit();
            return true;
        }
        catch (const Exception& error)
        {
            value.reset();
            dropped.push_back(error.Message());
            return false;
        }
    }

    bool Member(JsonFields& field, std::string_view name, std::optional<DateTime>& time, DateTime first, DateTime last)
    {
        return Member(time, [&] {
            TicksField(field, name, time);
            if (field.IsReading() && time)
                RequireWithin(*time, first, last, name);
        });
    }
};

/// The stored times, a damaged member reported once unless `quietly`.
std::optional<LatestTimes> ReadLatest(bool quietly)
{
    if (!quietly)
    {
        auto stored = LoadStored<LatestTimes>(AppTime::LATEST_TIME_KEY);
        if (stored && !stored->dropped.empty())
            ReportDamagedRecord(AppTime::LATEST_TIME_KEY,
                                std::make_exception_ptr(JsonException(Join("; ", stored->dropped))));
        return stored;
    }
    if (!Prefs::HasKey(AppTime::LATEST_TIME_KEY))
        return std::nullopt;
    try
    {
        return FromJsonText<std::optional<LatestTimes>>(Prefs::GetString(AppTime::LATEST_TIME_KEY));
    }
    catch (const Exception&)
    {
        return std::nullopt;
    }
}

}

DateTime AppTime::HeldInstant::At(DateTime now, std::optional<TimeSpan> elapsed) const
{
    TimeSpan moved = elapsed.value_or(TimeSpan::Zero());
    if (!elapsed && AddSaturated(now, PutRight) <= instant)
        moved = now - reading;
    return Utc(std::min(std::max(now, AddSaturated(instant, std::max(moved, TimeSpan::Zero()))), LastInstant()));
}

void AppTime::HeldInstant::Follow(DateTime now, std::optional<TimeSpan> elapsed)
{
    instant = At(now, elapsed);
    reading = now;
}

Ref<AppTime> AppTime::Get()
{
    static const Ref<AppTime> clock = Assets::Create<AppTime>("AppTime");
    return clock;
}

AppTime::AppTime()
    : _onlineAppTime(std::make_shared<OnlineAppTime>()), _current(WholeSeconds(DateTime::Now())), _calendar(_current)
{
}

void AppTime::Initialize()
{
    _onlineAppTime->OnConnectionStatusChanged.Add(this, &AppTime::NotifyConnectables);
    _fakeTimeMark.Restart();
    _onlineAppTime->Initialise();
    LoadLatest();
    Prefs::OnCommitting().Remove(this, &AppTime::SaveLatest);
    Prefs::OnCommitting().Add(this, &AppTime::SaveLatest);

    _current = _calendar;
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
    _fakeTime = AddSaturated(_fakeTime, _fakeTimeMark.TakeWholeSeconds());
    if (!_useDebugValuesDate)
        _deviceTimeOffset = {};

    const HeldInstant game = _game;
    const DateTime deviceReading = _device.reading;
    const DateTime calendar = _calendar;
    const TimeSpan step = Measure();
    const TimeSpan elapsed = step + LeapBeyondRealTime;
    const DateTime now = _device.reading;

    // A clock that is set, either way, is stored at once: left for the next frame that stores something, a kill on a
    // still screen would leave the earlier reading, and a launch after a restart of the machine, which can only count
    // what the clock moved since, would count the setting as time passed.
    const bool leaped = _game.instant > AddSaturated(game.instant, elapsed) ||
                        _calendar > AddSaturated(calendar, elapsed) || now > AddSaturated(deviceReading, elapsed) ||
                        AddSaturated(now, LeapBeyondRealTime) < AddSaturated(deviceReading, step);
    if (leaped)
        SaveLatest();

    const DateTime live = _calendar;
    const bool fakesHour = _useDebugValuesDate && _useDebugValuesHour;
    const bool fakesMinute = fakesHour && _useDebugValuesMinute;
    const DateTime day = _useDebugValuesDate ? _fakeTime : live;

    // The whole new time is in place before anyone hears of it, and the day comes first, as with the debug moves:
    // at midnight an hour listener would otherwise read the new hour on the old date, a day in the past, and act
    // before the day's listeners had moved on.
    const DateTime before = _current;
    _current = Combine(_current, fakesHour ? _fakeTime : live, fakesMinute ? _fakeTime : live);
    const bool dayChanged = day.Date() != before.Date();
    if (dayChanged)
        _current = Combine(day, _current, _current);

    if (dayChanged)
        dayChangedTimeEvent.Invoke(_current);
    if (_current.Hour() != before.Hour())
        hourChangedTimeEvent.Invoke(_current);
    if (leaped)
        OnLeaped.Invoke();
}

TimeSpan AppTime::Measure()
{
    const TimeSpan sinceBoot = Clock::SinceBoot();
    const TimeSpan step = std::max(sinceBoot - _bootMark, TimeSpan::Zero());
    _bootMark = sinceBoot;
    const DateTime source = SourceInstant();
    // A step from one clock to the other counts the real time that passed meanwhile, not the gap between them: the
    // moment follows the new clock only where it reads later.
    _onOnlineTime = OnlineTimeConnected();
    const TimeSpan gameStep = GameElapsed(sinceBoot);
    _game.Follow(source, gameStep);
    _gameMark = _game.instant.Ticks() == source.Ticks() ? sinceBoot : _gameMark + gameStep;
    _device.Follow(DateTime::UtcNow(), step);
    _calendar = std::max(_calendar, WholeSeconds(_game.instant.ToLocalTime()));
    return step;
}

void AppTime::StoreAtQuit()
{
    // No frame runs in the background: without this the record would hold the moment the game went there, and across
    // a restart nothing would show the time spent there.
    _onlineAppTime->UpdateTime();
    Measure();
    SaveLatest();
}

DateTime AppTime::SourceInstant() const
{
    return OnlineTimeConnected() ? _onlineAppTime->CurrentInstant() : DateTime::UtcNow();
}

void AppTime::Save()
{
    Prefs::SetString(SAVE_KEY, ToJsonText(CurrentDate()));
    SaveLatest();
}

void AppTime::LoadLatest()
{
    _bootMark = _gameMark = Clock::SinceBoot();
    const DateTime now = DateTime::UtcNow();
    _device = {.instant = now, .reading = now};
    _game = _device;
    _calendar = WholeSeconds(now.ToLocalTime());
    // The real time since the last store is known while the machine has run all along. Across a restart it is not:
    // a clock put right is followed, and one still far behind moves the moments on by what it moved since.
    std::optional<TimeSpan> away;
    if (const auto stored = ReadLatest(false))
    {
        // Where the device's reading is lost, nothing counts but a clock that reads later than a moment.
        const auto reading = stored->DeviceReading(now);
        const DateTime device = stored->DeviceInstant(now);
        const DateTime game = stored->GameInstant(now);
        _device = {.instant = device, .reading = reading.value_or(device)};
        _game = {.instant = game, .reading = reading.value_or(game)};
        if (stored->game)
            _calendar = WholeSeconds(*stored->game);
        _calendarOfLastLaunch = stored->game;
        away = stored->Away();
    }
    // Online time comes later, if at all: the launch counts on the device's clock.
    _onOnlineTime = false;
    _game.Follow(now, away);
    _device.Follow(now, away);
    _calendar = std::max(_calendar, WholeSeconds(_game.instant.ToLocalTime()));
}

DateTime AppTime::HeldDeviceTime()
{
    return HeldDeviceInstant().ToLocalTime();
}

DateTime AppTime::HeldDeviceInstant()
{
    const DateTime now = DateTime::UtcNow();
    // The launch's clock reports a damaged record; this only reads it.
    const auto stored = ReadLatest(true);
    if (!stored)
        return now;
    const DateTime device = stored->DeviceInstant(now);
    const HeldInstant held{.instant = device, .reading = stored->DeviceReading(now).value_or(device)};
    return held.At(now, stored->Away());
}

void AppTime::SaveLatest()
{
    Prefs::SetString(LATEST_TIME_KEY, ToJsonText(LatestTimes{
                                          .game = _calendar,
                                          .device = _device.instant.ToLocalTime(),
                                          .gameInstant = _game.instant,
                                          .deviceInstant = _device.instant,
                                          // A reading past the moments' bound counts for no more than the bound.
                                          .deviceReading = std::min(_device.reading, LastInstant()),
                                          .bootId = Clock::BootId(),
                                          .sinceBoot = _bootMark.Ticks(),
                                          .readingLost = false,
                                          .dropped = {},
                                      }));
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
    return CurrentDeviceInstant().ToLocalTime();
}

DateTime AppTime::GameInstant() const
{
    // Between a change of source and the tick that makes it, the moment stays where the last tick left it.
    return OnlineTimeConnected() == _onOnlineTime ? _game.At(SourceInstant(), GameElapsed(Clock::SinceBoot()))
                                                  : _game.instant;
}

TimeSpan AppTime::GameElapsed(TimeSpan sinceBoot) const
{
    const TimeSpan elapsed = std::max(sinceBoot - _gameMark, TimeSpan::Zero());
    if (!_onOnlineTime)
        return elapsed;
    const std::int64_t counted = AddSaturated(_game.instant, elapsed).Ticks();
    return std::max(TimeSpan(counted - counted % TimeSpan::TicksPerSecond - _game.instant.Ticks()), TimeSpan::Zero());
}

TimeSpan AppTime::DebugDistance() const
{
    return _useDebugValuesDate ? _current - _calendar : TimeSpan::Zero();
}

DateTime AppTime::CurrentInstant() const
{
    return AddSaturated(GameInstant(), DebugDistance());
}

DateTime AppTime::CurrentDeviceInstant() const
{
    return AddSaturated(_device.At(DateTime::UtcNow(), Clock::SinceBoot() - _bootMark), _deviceTimeOffset);
}

TimeSpan AppTime::TimeUntilTomorrow() const
{
    return TimeUntilSpecified(AddSaturated(_current.Date(), TimeSpan::FromDays(1)));
}

TimeSpan AppTime::TimeUntilNextFriday() const
{
    return TimeUntilSpecified(GetNextWeekday(_current, DayOfWeek::Friday));
}

DateTime AppTime::GetNextWeekday(DateTime start, DayOfWeek weekday)
{
    const int days = DaysUntil(start, weekday);
    return AddSaturated(start.Date(), TimeSpan::FromDays(days > 0 ? days : days + DaysInWeek));
}

DateTime AppTime::GetLastWeekday(DateTime start, DayOfWeek weekday)
{
    return AddSaturated(start.Date(), TimeSpan::FromDays(DaysUntil(start, weekday)));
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
    _current = AddSaturated(_current, distance);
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
    _fakeTime = AddSaturated(_fakeTime, TimeSpan::FromSeconds(seconds));
}

void AppTime::ForceAddSecondsToTime(float seconds)
{
    _onlineAppTime->AddSecondsToCurrentTime(seconds);
    AddSecondsToFakeCurrentTime(seconds);
}

}
