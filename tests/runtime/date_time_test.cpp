/*
 * Pins down calendar arithmetic, the reading and writing of times, their packed 64-bit form, time
 * spans and the virtual clock. The zone and the virtual time belong to Clock and are shared by
 * whatever asks it, so tests whose results depend on them set them first. Comparing two DateTimes
 * looks at the ticks and not at the kind, which is why Kind is checked separately.
 */
#include "runtime/clock.h"
#include "runtime/culture.h"
#include "runtime/date_time.h"
#include "runtime/exception.h"
#include "runtime/stopwatch.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

TEST(DateTime, KnowsTheCalendar)
{
    // Ticks are units of 100 nanoseconds since 1 January of the year 1, here 730119 days times
    // 864000000000.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2026, 3, 4).DayOfWeek(), DayOfWeek::Wednesday);
    // Week 1 begins with the first Monday of the year, and the days before it still count in the
    // old year's weeks. Sunday 4 January 2026 is therefore in week 52. Sunday 5 January 2025 is in
    // week 53, because 2024 began on a Monday and so had a 53rd one.
    EXPECT_EQ(DateTime(2026, 1, 4).WeekOfYear(), 52);
    EXPECT_EQ(DateTime(2026, 1, 5).WeekOfYear(), 1);
    EXPECT_EQ(DateTime(2025, 1, 5).WeekOfYear(), 53);
    // Seconds are rounded down and not towards zero, so a single tick before the epoch already
    // gives -1.
    EXPECT_EQ(DateTime::UnixEpoch().AddTicks(-1).ToUnixSeconds(), -1);
    EXPECT_THROW(DateTime(2025, 2, 29), ArgumentOutOfRangeException);
    // A default DateTime is the earliest there is, so one day less leaves the range.
    EXPECT_THROW(DateTime().AddDays(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().AddSeconds(1e300), ArgumentOutOfRangeException);
}

TEST(DateTime, ReadsEveryFormAndKeepsItsKind)
{
    Clock::SetTimeZone("Europe/Madrid");
    // Text without a zone stays without one, while Z and GMT give UTC. An offset is converted to
    // local time: 10:00 at -03:30 is 13:30 UTC, which Madrid shows as 15:30 in July. With slashes
    // the month comes first.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-04", "2026-03-04T00:00:00.0000000"},
        {"2026-03-04 9:05:06.25", "2026-03-04T09:05:06.2500000"},
        {"2026-03-04T10:00:00Z", "2026-03-04T10:00:00.0000000Z"},
        {"2026-07-04T10:00:00-03:30", "2026-07-04T15:30:00.0000000+02:00"},
        {"Wed, 04 Mar 2026 10:00:00 GMT", "2026-03-04T10:00:00.0000000Z"},
        {"3/4/2026 12:30:00 AM", "2026-03-04T00:30:00.0000000"},
    };
    for (const auto& [text, iso] : cases)
    {
        EXPECT_EQ(DateTime::Parse(text).ToString("O"), iso);
        EXPECT_EQ(DateTime::ParseExact(iso, "O").ToString("O"), iso);
    }
    for (const char* text : {"", "2026-02-30", "2026-03-04T24:00", "2026-03-04x", "0000-01-01", "12"})
    {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime::TryParseExact("20260304", "yyyyMMdd"), DateTime(2026, 3, 4));
}

TEST(DateTime, WritesPatterns)
{
    const DateTime time(2026, 3, 4, 15, 6, 7);
    EXPECT_EQ(time.ToString("R"), "Wed, 04 Mar 2026 15:06:07 GMT");
    EXPECT_EQ(time.ToString("G", Culture::Get("en-US")), "3/4/2026 3:06:07 PM");
    // The quotes keep "de" as plain text, since a bare d stands for the day.
    EXPECT_EQ(time.ToString("d 'de' MMMM", Culture::Get("es")), "4 de marzo");
}

TEST(DateTime, PackedLocalTimeKeepsItsInstantAcrossZones)
{
    Clock::SetTimeZone("GMT+05:30");
    // Ahead of UTC, the earliest local time is an instant 5:30 before the first tick, and it still
    // has to come back unchanged.
    const DateTime earliest = DateTime().WithKind(DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(earliest.ToBinary()), earliest);
    // 10:00 at +05:30 is 04:30 UTC. The packed value holds that instant, and reading it applies
    // the zone in force at that moment.
    const std::int64_t packed = DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Local).ToBinary();
    Clock::SetTimeZone("UTC");
    EXPECT_EQ(DateTime::FromBinary(packed), DateTime(2026, 3, 4, 4, 30, 0));
    EXPECT_EQ(DateTime::FromBinary(DateTime::UnixEpoch().ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), ArgumentException);
}

TEST(DateTime, PackedInstantsTellTheRepeatedHourApart)
{
    // At 03:00 on 25 October 2026 Berlin's clocks go back to 02:00, so 02:30 comes at 00:30 and at 01:30 UTC.
    Clock::SetTimeZone("Europe/Berlin");
    for (const DateTime instant :
         {DateTime(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc), DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc)})
    {
        // Both instants show 02:30 on the local clock, so FromBinary gives the same reading twice.
        // InstantFromBinary can tell them apart because ToLocalBinary packs the instant itself.
        const std::int64_t packed = instant.ToLocalBinary();
        EXPECT_EQ(DateTime::FromBinary(packed), DateTime(2026, 10, 25, 2, 30, 0));
        EXPECT_EQ(DateTime::FromBinary(packed).Kind(), DateTimeKind::Local);
        EXPECT_EQ(DateTime::InstantFromBinary(packed), instant);
        EXPECT_EQ(DateTime::InstantFromBinary(packed).Kind(), DateTimeKind::Utc);
    }
    const DateTime local(2026, 3, 4, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalBinary(), local.ToBinary());
    EXPECT_EQ(DateTime::InstantFromBinary(local.ToBinary()), DateTime(2026, 3, 4, 9, 0, 0));
    EXPECT_EQ(DateTime::InstantFromBinary(DateTime::UnixEpoch().ToBinary()), DateTime::UnixEpoch());
    EXPECT_THROW(DateTime::InstantFromBinary(DateTime::MaxTicks + 1), ArgumentException);
}

TEST(TimeSpan, RoundTripsAndRefusesOverflow)
{
    // The last text is the smallest 64-bit tick count. Its positive counterpart does not fit, so
    // it cannot be read as a positive number and negated afterwards.
    for (const char* text : {"00:00:00", "-1.02:03:04.5000000", "-10675199.02:48:05.4775808"})
    {
        EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
    }
    EXPECT_EQ(TimeSpan::FromSeconds(125).ToString("mm\\:ss"), "02:05");
    EXPECT_FALSE(TimeSpan::TryParse("00:60"));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowException);
}

TEST(Clock, SkippingMovesTheCalendarButNoStopwatch)
{
    Clock::SetTimeZone("Asia/Tokyo");
    Clock::UseVirtual(DateTime(2026, 3, 4, 10));
    const Stopwatch stopwatch = Stopwatch::StartNew();
    // Advance moves the calendar and the stopwatch, Skip the calendar alone, so the stopwatch
    // stays at 2000 ms. 10:00 in Tokyo is 01:00 UTC.
    Clock::Advance(TimeSpan::FromSeconds(2));
    Clock::Skip(TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 5, 10, 0, 2));
    EXPECT_EQ(DateTime::UtcNow().Hour(), 1);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 2000);
    EXPECT_THROW(Clock::SetTimeZone("Nowhere"), ArgumentException);
}

TEST(Clock, TheMachinesTimeSinceItStartedMovesWithTimeThatPassesAndNotWithTheCalendar)
{
    Clock::UseVirtual(DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc));
    Clock::UseVirtualBoot("second", TimeSpan::FromHours(1));
    const Stopwatch stopwatch = Stopwatch::StartNew();
    Clock::Advance(TimeSpan::FromSeconds(2));
    Clock::Skip(TimeSpan::FromDays(-7));
    // Pass moves the calendar and the time since boot, but no stopwatch. The boot time becomes 1 h
    // + 2 s + 8 h = 9:00:02 and ignores the skipped week, while the calendar goes back seven days
    // and then on to 18:00:02.
    Clock::Pass(TimeSpan::FromHours(8));
    EXPECT_EQ(Clock::BootId(), "second");
    EXPECT_EQ(Clock::SinceBoot(), TimeSpan(9, 0, 2));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 2, 25, 18, 0, 2, DateTimeKind::Utc));
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 2000);
}

}
}
