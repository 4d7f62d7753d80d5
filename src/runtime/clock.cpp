/*
 * Answers the time, the uptime, the time since boot and the zone offset from one state behind a
 * mutex. Each reading comes from the system unless a virtual value was set: virtualNow governs the
 * time and the uptime, virtualBootId the boot readings. Advance and Pass move only a virtual
 * clock, while Skip shifts UtcNow in both modes.
 */
#include "runtime/clock.h"

#include "runtime/exception.h"
#include "runtime/format.h"

#include <unicode/timezone.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>

#include <time.h>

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
    std::optional<std::string> virtualBootId;
    TimeSpan virtualSinceBoot;
    std::optional<std::string> bootId;
    TimeSpan skipped;
    std::unique_ptr<icu::TimeZone> zone;

    // Created on first use; the caller must hold the mutex.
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

TimeSpan SystemSinceBoot(const State& state)
{
#ifdef CLOCK_BOOTTIME
    timespec time{};
    // This clock also counts while the device sleeps. Nanoseconds are divided by 100 to give
    // ticks. Where it is absent or fails, the time since this state was created stands in.
    if (clock_gettime(CLOCK_BOOTTIME, &time) == 0)
        return TimeSpan(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
#endif
    return ToTimeSpan(std::chrono::steady_clock::now() - state.start);
}

std::string SystemBootId()
{
    std::string id;
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::getline(file, id);
    return file ? id : std::string();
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

TimeSpan SinceBoot()
{
    State& state = Shared();
    std::scoped_lock lock(state.mutex);
    return state.virtualBootId ? state.virtualSinceBoot : SystemSinceBoot(state);
}

std::string BootId()
{
    State& state = Shared();
    std::scoped_lock lock(state.mutex);
    if (state.virtualBootId)
        return *state.virtualBootId;
    // Read once and kept, even if the file could not be read.
    if (!state.bootId)
        state.bootId = SystemBootId();
    return *state.bootId;
}

void UseVirtualBoot(std::string_view bootId, TimeSpan sinceBoot)
{
    std::scoped_lock lock(Shared().mutex);
    Shared().virtualBootId = std::string(bootId);
    Shared().virtualSinceBoot = sinceBoot;
}

void UseVirtual(DateTime now)
{
    // Converted before locking: std::mutex is not recursive, so a conversion that came back to
    // UtcOffset under the lock would hang.
    const DateTime utc = now.ToUniversalTime();
    std::scoped_lock lock(Shared().mutex);
    Shared().virtualNow = utc;
    Shared().skipped = {};
    // A boot set earlier by UseVirtualBoot is kept.
    if (!Shared().virtualBootId)
        Shared().virtualBootId = "virtual";
}

void Advance(TimeSpan elapsed)
{
    State& state = Shared();
    std::scoped_lock lock(state.mutex);
    if (state.virtualNow)
    {
        *state.virtualNow += elapsed;
        state.virtualUptime += elapsed;
        state.virtualSinceBoot += elapsed;
    }
}

// Unlike Advance, this leaves the uptime alone: after 10 seconds the time and the time since boot
// have moved by 10, the uptime by none.
void Pass(TimeSpan elapsed)
{
    State& state = Shared();
    std::scoped_lock lock(state.mutex);
    if (state.virtualNow)
    {
        *state.virtualNow += elapsed;
        state.virtualSinceBoot += elapsed;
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
    // ICU returns its unknown zone for a bad id, not null. Throwing here leaves the previous zone
    // in place.
    if (*zone == icu::TimeZone::getUnknown())
    {
        throw ArgumentException(Format("'{0}' is not a time zone.", id));
    }
    std::scoped_lock lock(Shared().mutex);
    Shared().zone = std::move(zone);
}

TimeSpan UtcOffset(DateTime time)
{
    // The clock digits are taken as they stand, and the flag below tells ICU whether they are
    // local or UTC. An offset of 19,800,000 milliseconds becomes 330 minutes, or 5:30.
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
