#pragma once

#include "engine/assets/data_asset.h"
#include "foundation/events/engine_value_events.h"
#include "metagame/clock/connectable.h"
#include "metagame/clock/real_time_mark.h"
#include "metagame/clock/simplified_date_struct.h"
#include "metagame/progression/data_persistable.h"
#include "runtime/event.h"

namespace Tumbletile
{

class OnlineAppTime;

/// The clock that every timed feature reads, in whole seconds. It follows online time once that has been obtained, and
/// the device's clock otherwise. The start-up controller initialises and ticks it.
///
/// It counts on two moments in UTC, the game's and the device's, and never takes either back. A moment is the later
/// of its clock's reading and the moment before moved on by the real time that passed since, so that time passing on a
/// clock that was set back still counts and setting it on again counts for nothing. That is the machine's time since it
/// started, within a launch, in the foreground, the background and asleep, and between launches on one running
/// machine. Across a restart of the machine nothing measures it: a clock that reads later than the moment, or a little
/// short of it, has been put right and is followed, or holds the moment; only one still far behind has stayed behind,
/// and what it moved since its last reading counts. The calendar it shows is the game's moment in the current zone,
/// never earlier than the latest shown, so that a zone further west or the end of summer time holds the day still
/// rather than turning it back. The moments are stored with whatever else is stored, and at once when the clock is
/// set. Only the debug moves of test devices take it back.
class AppTime : public DataAsset, public IDataPersistable
{
public:
    /// Holds the date of the latest launch.
    static constexpr std::string_view SAVE_KEY = "APP_TIME_SAVE_KEY";

    /// Holds the latest time shown, the two moments and the device's last reading, so that no launch starts earlier.
    static constexpr std::string_view LATEST_TIME_KEY = "APP_TIME_LATEST_KEY";

    /// The clock keeps its moments, and stores its readings, no later than this one, so that what counts weeks or a
    /// year ahead from them stays within the calendar. A stored moment or reading past it is damaged.
    static DateTime LastInstant() { return DateTime(9998, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

    /// The game's clock, made on first use.
    static Ref<AppTime> Get();

    AppTime();

    /// At midnight the day changes first, so that the hour's listeners see the new hour on the new date.
    DateTimeEvent hourChangedTimeEvent;
    DateTimeEvent dayChangedTimeEvent;

    /// Raised at the end of a tick in which the device's clock was set, on or back, or either moment leaped, for
    /// example when online time came. The moments are stored by then, and the tick's day and hour events raised.
    Event<> OnLeaped;

    /// Whether today is later than the day of the previous launch.
    bool DayPassedSinceLastLaunch = false;

    void Initialize();
    void Tick();
    /// Stores the moments as the real time measured up to a quit has them, from the foreground or the background.
    void StoreAtQuit();
    void Save() override;
    void Load() override;
    bool CheckSaveExists() const;

    DateTime CurrentDateTime() const { return _current; }
    std::int64_t CurrentDateTicks() const { return _current.Ticks(); }
    SimplifiedDateStruct CurrentDate() const { return SimplifiedDateStruct(_current); }
    int CurrentYear() const { return _current.Year(); }
    int CurrentMonth() const { return _current.Month(); }
    int CurrentDay() const { return _current.Day(); }
    int CurrentHour() const { return _current.Hour(); }
    int CurrentMinute() const { return _current.Minute(); }
    int CurrentSecond() const { return _current.Second(); }

    /// The English name of the weekday.
    std::string CurrentDayString() const;

    /// The local reading of the device's moment, moved by the debug operations.
    DateTime CurrentDeviceTime() const;

    /// The latest calendar time that the launch before this one showed, as it stored it last: no record that it
    /// stored was written later. None on a first launch, or where it was lost.
    std::optional<DateTime> CalendarOfLastLaunch() const { return _calendarOfLastLaunch; }

    /// The device's time, held as at the last store, for what reads it at a launch before the clock is initialised.
    static DateTime HeldDeviceTime();

    /// The game's time as a moment, in UTC: what lengths of time that follow the game's clock count on, so that no
    /// change of zone or summer time lengthens or shortens them.
    DateTime CurrentInstant() const;

    /// The device's time as a moment, in UTC, held like the game's and moved by the debug operations: what persisted
    /// timers, ad pacing and bans and the rating's intervals count on.
    DateTime CurrentDeviceInstant() const;

    /// The device's moment, held as at the last store, for what reads it at a launch before the clock is initialised.
    static DateTime HeldDeviceInstant();

    TimeSpan TimeUntilTomorrow() const;
    TimeSpan TimeUntilNextFriday() const;
    TimeSpan TimeUntilSpecified(DateTime dateTime) const { return dateTime - _current; }
    std::int64_t TimeUntilSpecified(std::int64_t ticks) const { return ticks - CurrentDateTicks(); }
    int GetCurrentWeekIndex() const { return GetWeekNumberOfYear(_current); }
    int GetSpecifiedWeekIndex(DateTime date) const { return GetWeekNumberOfYear(date); }

    /// The first midnight of that weekday after the day of `start`.
    static DateTime GetNextWeekday(DateTime start, DayOfWeek weekday);

    /// That weekday in the Sunday-to-Saturday week of `start`, which may lie after it.
    static DateTime GetLastWeekday(DateTime start, DayOfWeek weekday);
    static int GetWeekNumberOfYear(DateTime date) { return date.WeekOfYear(); }

    // Online time

    bool OnlineTimeConnected() const;
    std::string GetOnlineTimeFetchedURL() const;
    void RefreshOnlineTimeOnAppFocus();

    /// A listener is kept once, and dropped when its object is destroyed.
    void RegisterToOnlineAppTimeStatusChange(IConnectable* connectable);
    void RemoveFromOnlineAppTimeStatusChange(IConnectable* connectable);

    // For test devices

    void MoveByDay(int days);
    void MoveByHour(int hours);
    void MoveByMinute(int minutes);
    void DebugMoveByDays(int days) { MoveByDay(days); }
    void DebugMoveHours(int hours) { MoveByHour(hours); }
    void DebugMoveMinutes(int minutes) { MoveByMinute(minutes); }
    void DebugInternetOff(bool off);
    void AddSecondsToFakeCurrentTime(float seconds);
    void ForceAddSecondsToTime(float seconds);
    DateTime CurrentFakeTime() const { return _fakeTime; }

    /// Whether the date, the hour, and the minute and second come from the fake time.
    bool UseDebugValuesDate() const { return _useDebugValuesDate; }
    bool UseDebugValuesHour() const { return _useDebugValuesHour; }
    bool UseDebugValuesMinute() const { return _useDebugValuesMinute; }
    void SetUseDebugValuesDate(bool use) { _useDebugValuesDate = use; }
    void SetUseDebugValuesHour(bool use) { _useDebugValuesHour = use; }
    void SetUseDebugValuesMinute(bool use) { _useDebugValuesMinute = use; }

private:
    /// A moment that never goes back, and the last reading of the clock it counts on.
    struct HeldInstant
    {
        DateTime instant;
        DateTime reading;

        /// The later of `now` and the moment moved on by `elapsed`, the real time since the last reading. Where that
        /// is not known, across a restart, a clock that reads later than the moment, or a little short of it, has been
        /// put right and is followed, or holds it; one still far behind moves it on by what it moved since the last
        /// reading (nothing, for a clock that went back).
        DateTime At(DateTime now, std::optional<TimeSpan> elapsed) const;
        void Follow(DateTime now, std::optional<TimeSpan> elapsed);
    };

    /// Moves the moments on to the clocks' readings and the real time measured since the last tick. Returns that time.
    TimeSpan Measure();
    DateTime SourceInstant() const;
    DateTime GameInstant() const;
    /// The real time to count on the game's moment, of that since it was last counted. On online time, which moves in
    /// whole seconds, only as far as the moment's latest whole second, the rest kept for later, so that the moment
    /// keeps to that clock's seconds.
    TimeSpan GameElapsed(TimeSpan sinceBoot) const;
    /// How far the debug values take the calendar from the game's moment.
    TimeSpan DebugDistance() const;
    void LoadLatest();
    void SaveLatest();
    void RestoreDebugValues();
    void NotifyConnectables(bool status) const;
    void MoveBy(TimeSpan distance);

    std::shared_ptr<OnlineAppTime> _onlineAppTime;
    Event<bool> _connectables;
    DateTime _current;
    DateTime _fakeTime;
    RealTimeMark _fakeTimeMark;
    TimeSpan _deviceTimeOffset;
    HeldInstant _game;
    HeldInstant _device;
    /// Whether the game's moment counted on online time at the last tick.
    bool _onOnlineTime = false;
    /// The latest calendar time shown by the live clock, local.
    DateTime _calendar;
    std::optional<DateTime> _calendarOfLastLaunch;
    /// The machine's time since it started, at the last tick.
    TimeSpan _bootMark;
    /// The same, up to which the real time has been counted on the game's moment.
    TimeSpan _gameMark;
    bool _useDebugValuesDate = false;
    bool _useDebugValuesHour = false;
    bool _useDebugValuesMinute = false;
};

}
