#include "runtime/clock.h"

#include "runtime/exception.h"
#include "runtime/format.h"

#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace Tumbletile::Clock
{

namespace
{

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

struct State
{
    std::mutex mutex;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::optional<DateTime> virtualNow;
    TimeSpan virtualUptime;
    TimeSpan skipped;
    std::unique_ptr<icu::TimeZone> zone;

    const icu::TimeZone& Zone()
    {
        if (!zone)
        {
            zone.reset(icu::TimeZone::createDefault());
        }
        return *zone;
    }
};

State& Shared()
{
    static State state;
    return state;
}

template <class Duration>
TimeSpan ToTimeSpan(Duration duration)
{
    return TimeSpan(std::chrono::duration_cast<Ticks>(duration).count());
}

DateTime SystemNow()
{
    return DateTime::UnixEpoch() + ToTimeSpan(std::chrono::system_clock::now().time_since_epoch());
}

}

DateTime UtcNow()
{
    State& state = Shared();
    std::scoped_lock lock(state.mutex);
    return (state.virtualNow ? *state.virtualNow : SystemNow()) + state.skipped;
}

TimeSpan Uptime()
{
    State& state = Shared();
    std::scoped_lock lock(state.mutex);
    return state.virtualNow ? state.virtualUptime : ToTimeSpan(std::chrono::steady_clock::now() - state.start);
}

void UseVirtual(DateTime now)
{
    const DateTime utc = now.ToUniversalTime();
    std::scoped_lock lock(Shared().mutex);
    Shared().virtualNow = utc;
    Shared().skipped = {};
}

void Advance(TimeSpan elapsed)
{
    State& state = Shared();
    std::scoped_lock lock(state.mutex);
    if (state.virtualNow)
    {
        *state.virtualNow += elapsed;
        state.virtualUptime += elapsed;
    }
}

void Skip(TimeSpan distance)
{
    std::scoped_lock lock(Shared().mutex);
    Shared().skipped += distance;
}

void SetTimeZone(std::string_view id)
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(std::string(id))));
    if (*zone == icu::TimeZone::getUnknown())
    {
        throw ArgumentException(Format("'{0}' is not a time zone.", id));
    }
    std::scoped_lock lock(Shared().mutex);
    Shared().zone = std::move(zone);
}

TimeSpan UtcOffset(DateTime time)
{
    const auto reading = static_cast<UDate>(time.WithKind(DateTimeKind::Utc).ToUnixMilliseconds());
    int standard = 0;
    int daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    std::scoped_lock lock(Shared().mutex);
    Shared().Zone().getOffset(reading, time.Kind() != DateTimeKind::Utc, standard, daylight, status);

    // Zones of the distant past have odd seconds, which ISO 8601 cannot write.
    return TimeSpan(0, (standard + daylight) / 60'000, 0);
}

}
