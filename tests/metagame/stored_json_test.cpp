/*
 * Checks how RangeCheck repairs values read from a stored record. Its methods return true when a
 * value was out of range, put a sound one in its place and add a note that Outside returns.
 */
#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

TEST(RangeCheck, ADateIsDamagedPastTheClocksLastWindowOrBeforeAnyClockReading)
{
    // A window's end worked out on a clock held at its last moment lies a fortnight past it.
    const std::int64_t fortnight = (AppTime::LastInstant() + TimeSpan::FromDays(14)).Ticks();
    const std::int64_t last = RangeCheck::LatestDate().Ticks();
    const std::int64_t sound = DateTime(2026, 3, 6, 10, 0, 0).Ticks();
    struct Row
    {
        std::int64_t ticks;
        bool damaged;
    };
    // Zero stands for no date and passes here, while -1 and anything just below the earliest
    // reading do not. The latest date itself still passes; one tick more is damaged.
    for (const Row row : {Row{0, false}, Row{RangeCheck::EarliestClockReading, false}, Row{fortnight, false},
                          Row{last, false}, Row{last + 1, true}, Row{DateTime(9998, 6, 1, 0, 0, 0).Ticks(), true},
                          Row{RangeCheck::EarliestClockReading - 1, true}, Row{-1, true}})
    {
        RangeCheck check;
        std::int64_t ticks = row.ticks;
        EXPECT_EQ(check.Date("End", ticks, sound), row.damaged) << row.ticks;
        EXPECT_EQ(ticks, row.damaged ? sound : row.ticks);
        EXPECT_EQ(check.Outside().empty(), !row.damaged);
    }
    // A date that the record must have cannot be none.
    RangeCheck required;
    std::int64_t none = 0;
    EXPECT_TRUE(required.Date("Day", none, sound, true));
    EXPECT_EQ(none, sound);
    EXPECT_EQ(required.Outside(), "Day 0");
}

TEST(RangeCheck, AListIsHeldToTheEntriesThatTheGameWrites)
{
    RangeCheck check;
    std::vector<int> longer = {1, 2, 3, 4, 5};
    // A list that is too long loses its tail.
    EXPECT_TRUE(check.Entries("Bots", longer, 4, [](std::size_t) { return 0; }));
    EXPECT_EQ(longer, (std::vector<int>{1, 2, 3, 4}));
    std::vector<int> shorter = {7};
    // The filler is called with the index of a missing entry: 7 stays, then index 1 gives 10 and
    // index 2 gives 20.
    EXPECT_TRUE(check.Entries("Steps", shorter, 3, [](std::size_t index) { return static_cast<int>(index) * 10; }));
    EXPECT_EQ(shorter, (std::vector<int>{7, 10, 20}));
    // Notes gather in order of the checks and name the size before the repair.
    EXPECT_EQ(check.Outside(), "Bots of 5 entries, Steps of 1 entries");
    std::vector<int> right = {1, 2};
    RangeCheck quiet;
    EXPECT_FALSE(quiet.Entries("Same", right, 2, [](std::size_t) { return 0; }));
    EXPECT_TRUE(quiet.Outside().empty());
}

}
}
