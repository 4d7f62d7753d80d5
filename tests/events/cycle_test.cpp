/*
 * Checks the date arithmetic of an event that alternates days on with days of rest, counted from
 * the day the player unlocked it. A table of moments goes through two queries, whether the cycle
 * is on and on which day it began, and a second test reads the settings from JSON. No game is
 * launched: the settings, the moment and the unlock date are handed in directly.
 */
#include "events/cycle/dynamic_level_activation.h"
#include "runtime/json_record.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

struct Moment
{
    const char* what;
    DynamicLevelActivation cycle;
    DateTime now;
    bool active;
    DateTime cycleStart;
};

// The player unlocked the event on 1 March.
const DateTime Unlocked(2026, 3, 1);

TEST(DynamicLevelActivation, SaysWhetherACycleIsOnAndWhenItBegan)
{
    const DynamicLevelActivation week = {.durationDays = 7, .coolDownDays = 7};
    const DynamicLevelActivation later = {.offsetFromUnlockDays = 2, .durationDays = 7, .coolDownDays = 7};
    // Seven days on and seven of rest make a cycle of 14 days. 16 March is 15 days after
    // unlocking, so one cycle has passed and the second began on day 14, 15 March. While the event
    // rests, the start stays that of the cycle just played.
    const Moment moments[] = {
        {"resting", week, {2026, 3, 10, 15}, false, {2026, 3, 1}},
        {"a day into the second cycle", week, {2026, 3, 16, 8}, true, {2026, 3, 15}},
        {"the unlocking midnight", week, {2026, 3, 1}, true, {2026, 3, 1}},
        {"the last minute on", week, {2026, 3, 7, 23, 59}, true, {2026, 3, 1}},
        {"the midnight that ends it", week, {2026, 3, 8}, false, {2026, 3, 1}},
        {"the midnight that starts the next", week, {2026, 3, 15}, true, {2026, 3, 15}},
        {"thirty cycles of absence", week, Unlocked.AddDays(30 * 14 + 3).AddHours(5), true, Unlocked.AddDays(30 * 14)},
        {"a long rest, later on", week, Unlocked.AddDays(30 * 14 + 10), false, Unlocked.AddDays(30 * 14)},
        {"the first day after an offset", later, {2026, 3, 3, 9}, true, {2026, 3, 3}},
        // Less than a day early, the start is already today while the cycle is not on.
        {"the morning before the first cycle", later, {2026, 3, 2, 10}, false, {2026, 3, 2}},
        // More than a day early, the start lies after now.
        {"the day of unlocking, with an offset", later, {2026, 3, 1, 10}, false, {2026, 3, 2}},
        {"no days on", {.durationDays = 0, .coolDownDays = 5}, {2026, 3, 2}, false, {2026, 3, 1}},
        {"no cycle", {.offsetFromUnlockDays = 2}, {2026, 3, 20, 10}, false, {2026, 3, 3}},
        {"no rest, a new cycle every three days", {.durationDays = 3}, {2026, 3, 8, 12}, true, {2026, 3, 7}},
    };
    for (const Moment& moment : moments)
    {
        EXPECT_EQ(moment.cycle.IsActiveOn(moment.now, Unlocked), moment.active) << moment.what;
        EXPECT_EQ(moment.cycle.GetCurrentCycleStartDay(moment.now, Unlocked), moment.cycleStart) << moment.what;
    }
}

TEST(DynamicLevelActivation, IsReadFromItsEventsSettings)
{
    const auto cycle =
        FromJsonText<DynamicLevelActivation>(R"({"offsetFromUnlockDays": 1, "durationDays": 5, "coolDownDays": 2})");
    // Days on and days of rest add up, 5 + 2 = 7; the offset of 1 is not part of the length.
    EXPECT_EQ(cycle.GetCycleLengthDays(), 7);
    EXPECT_EQ(cycle.offsetFromUnlockDays, 1);
}

}
}
