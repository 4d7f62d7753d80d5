/*
 * Runs the countdown formatters over a table of durations, since each kind of countdown has its
 * own rules for units and rounding.
 */
#include "scenes/home/countdown_texts.h"

#include "support/engine_test.h"

namespace Tumbletile
{
namespace
{

using CountdownTextsTest = EngineTest;

TEST_F(CountdownTextsTest, EachCountdownShowsItsOwnUnits)
{
    using namespace CountdownTexts;
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    constexpr int Day = 24 * Hour;
    // The rows sit on the edges between units. Boosters drop the rest, so 3m 20s gives "3m", while
    // rewards under an hour round minutes up, so 59m 10s gives "60m". Past a day rewards drop it
    // too: one second less than 36 hours gives "1d 11h".
    const struct
    {
        std::string (*text)(TimeSpan);
        int seconds;
        const char* expected;
    } cases[] = {
        {NextLife, 4 * Minute + 7, "4m 7s"},
        {NextLife, Hour + 20 * Minute, "1h 20m"},
        {NextLife, Day + 2 * Hour + 5 * Minute, "1d 2h"},
        {UnlimitedLives, 51 * Hour, "2d 3h"},
        {UnlimitedLives, 23 * Hour, "23h 0m"},
        {UnlimitedBooster, 36 * Hour, "1d 12h"},
        {UnlimitedBooster, 125 * Minute, "2h 5m"},
        {UnlimitedBooster, 3 * Minute + 20, "3m"},
        {UnlimitedBooster, 59, "59s"},
        {UnlimitedReward, 59 * Minute + 10, "60m"},
        {UnlimitedReward, 125 * Minute, "2h 5m"},
        {UnlimitedReward, 36 * Hour - 1, "1d 11h"},
        {UnlimitedReward, 45, "45s"},
    };
    for (const auto& [text, seconds, expected] : cases)
        EXPECT_EQ(text(TimeSpan::FromSeconds(seconds)), expected) << seconds;
}

}
}
