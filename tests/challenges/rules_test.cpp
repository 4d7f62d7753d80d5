/*
 * Checks the rules behind challenges on plain values, without launching the game: when windows
 * open and end, which focus changes count, how amounts are drawn, which prizes are due and how
 * times are written. Windows are computed by a handler from a weekday, an hour and a duration, and
 * their weeks may start on Monday, Tuesday or Sunday, which decides whether a day's window lies
 * ahead or behind. Dates are fixed in March and October 2026, so each expected value can be worked
 * out by hand. Where local time matters, the zone is set before the window is asked for.
 */
#include "challenges/chests/chest_challenge_properties.h"
#include "challenges/core/amount_probability.h"
#include "challenges/core/date_handler.h"
#include "challenges/core/focus_change_limiter.h"
#include "challenges/core/mini_game_reward_calculator.h"
#include "challenges/core/time_left_text.h"
#include "runtime/clock.h"
#include "scenes/rewards/reward_slots.h"
#include "support/engine_test.h"

namespace Tumbletile
{

TEST(ChallengeRules, AWindowBelongsToTheWeekFromMondayToSunday)
{
    const DateHandler tuesdays = {DayOfWeek::Tuesday, 8, 0, 48};
    // Monday, Thursday and Sunday of one week: before the window, after its end and on the week's
    // last day. All three must give the same window, from Tuesday the 3rd at eight for 48 hours.
    for (const int day : {2, 5, 8})
    {
        const ChallengeWindow window = tuesdays.WindowInWeekOf(DateTime(2026, 3, day, 23, 0, 0));
        EXPECT_EQ(window.activation, DateTime(2026, 3, 3, 8, 0, 0)) << day;
        EXPECT_EQ(window.end, DateTime(2026, 3, 5, 8, 0, 0)) << day;
    }
    // A handler left at its defaults falls on a Sunday, which is placed on the day before the
    // week's Monday. On Sunday the 8th it therefore gives the 1st and not that same day.
    EXPECT_EQ(DateHandler().WindowInWeekOf(DateTime(2026, 3, 8, 1, 0, 0)).day, DateTime(2026, 3, 1, 0, 0, 0));
}

TEST(ChallengeRules, AWindowFromAnHourLastsItsHoursAndOneFromMidnightForWholeDaysEndsAtAMidnight)
{
    // Readings of the local clock. Berlin's summer time begins on Sunday 29 March and ends on Sunday 25 October;
    // Jerusalem's begins on Friday 27 March.
    const DateHandler pickOne = {DayOfWeek::Wednesday, 10, 6, 72};
    // From an hour other than midnight the hours are real ones. Saturday at ten plus 48 hours ends
    // on Monday at ten, but at eleven when the clock goes forward on the way and at nine when it
    // goes back.
    const DateHandler weekend = {DayOfWeek::Saturday, 10, 0, 48};
    // 168 hours are seven whole days from a midnight, so the end stays at the next Monday's
    // midnight, although the week really lasts 167 hours in March and 169 in October.
    const DateHandler week = {DayOfWeek::Monday, 0, 12, 168};
    // Starts at midnight too, but 160 hours are six days and 16 hours. As these are not whole days
    // they count as real hours, and the end moves from 16:00 to 17:00 on the Sunday of the change.
    const DateHandler untilSundayAfternoon = {DayOfWeek::Monday, 0, 24, 160};
    const struct
    {
        std::string_view zone;
        const DateHandler& handler;
        DateTime now;
        DateTime end;
    } cases[] = {
        {"Europe/Berlin", pickOne, DateTime(2026, 3, 25, 12, 0, 0), DateTime(2026, 3, 28, 10, 0, 0)},
        {"Asia/Jerusalem", pickOne, DateTime(2026, 3, 25, 12, 0, 0), DateTime(2026, 3, 28, 11, 0, 0)},
        {"Europe/Berlin", weekend, DateTime(2026, 3, 21, 12, 0, 0), DateTime(2026, 3, 23, 10, 0, 0)},
        {"Europe/Berlin", weekend, DateTime(2026, 3, 28, 12, 0, 0), DateTime(2026, 3, 30, 11, 0, 0)},
        {"Europe/Berlin", weekend, DateTime(2026, 10, 24, 12, 0, 0), DateTime(2026, 10, 26, 9, 0, 0)},
        {"Europe/Berlin", untilSundayAfternoon, DateTime(2026, 3, 25, 12, 0, 0), DateTime(2026, 3, 29, 17, 0, 0)},
        {"Europe/Berlin", week, DateTime(2026, 3, 25, 12, 0, 0), DateTime(2026, 3, 30, 0, 0, 0)},
        {"Europe/Berlin", week, DateTime(2026, 10, 21, 12, 0, 0), DateTime(2026, 10, 26, 0, 0, 0)},
        {"Asia/Jerusalem", week, DateTime(2026, 3, 25, 12, 0, 0), DateTime(2026, 3, 30, 0, 0, 0)},
    };
    for (const auto& c : cases)
    {
        // The same handler gives different ends by zone, so the zone must be in place before the
        // window is computed.
        Clock::SetTimeZone(c.zone);
        EXPECT_EQ(c.handler.WindowInWeekOf(c.now).end, c.end) << c.zone << " " << c.now.ToString("s");
    }
}

TEST(ChallengeRules, ASaleHeedsAGainedFocusOnlyFiveSecondsAfterTheLastChange)
{
    // Seconds after the first change, the focus, and whether the sale updates its dates.
    const std::tuple<int, bool, bool> changes[] = {
        {0, true, true}, {4, false, false}, {8, true, false}, {14, false, false}, {16, true, true}, {22, true, true},
    };
    // One limiter takes the whole table, since each answer depends on the changes before it. The
    // gain at 8 is refused because the loss at 4 is only four seconds old. The loss at 14, itself
    // six seconds after the change before it, doesn't hold back the gain at 16.
    FocusChangeLimiter limiter;
    const DateTime start(2026, 3, 4, 10, 0, 0);
    for (const auto& [seconds, hasFocus, updates] : changes)
        EXPECT_EQ(limiter.Admit(hasFocus, start.AddSeconds(seconds), "Sale"), updates) << seconds;
}

TEST(ChallengeRules, AWindowFromTuesdayToMondayOpensAtItsDaysMidnight)
{
    // March 2026: Sunday the 1st, Tuesday the 3rd, Friday the 6th, Monday the 9th, Tuesday the 10th.
    const DateHandler fridays = {DayOfWeek::Friday, 10, 0, 86};
    const struct
    {
        DateTime now;
        DateTime day;
        bool open;
    } cases[] = {
        {DateTime(2026, 3, 3, 0, 0, 0), DateTime(2026, 3, 6, 0, 0, 0), false},
        {DateTime(2026, 3, 5, 23, 59, 59), DateTime(2026, 3, 6, 0, 0, 0), false},
        {DateTime(2026, 3, 6, 0, 0, 0), DateTime(2026, 3, 6, 0, 0, 0), true},
        {DateTime(2026, 3, 6, 9, 0, 0), DateTime(2026, 3, 6, 0, 0, 0), true},
        {DateTime(2026, 3, 8, 12, 0, 0), DateTime(2026, 3, 6, 0, 0, 0), true},
        {DateTime(2026, 3, 9, 23, 59, 59), DateTime(2026, 3, 6, 0, 0, 0), true},
        {DateTime(2026, 3, 10, 0, 0, 0), DateTime(2026, 3, 13, 0, 0, 0), false},
    };
    for (const auto& c : cases)
    {
        const ChallengeWindow window = fridays.WindowInWeekFrom(DayOfWeek::Tuesday, c.now);
        EXPECT_EQ(window.day, c.day) << c.now.ToString();
        EXPECT_EQ(window.activation, c.day.AddHours(10)) << c.now.ToString();
        // Open counts from the day's midnight, so 09:00 on Friday is inside although the
        // activation is at ten.
        EXPECT_EQ(window.IsOpenFromMidnight(c.now), c.open) << c.now.ToString();
    }
    EXPECT_EQ(fridays.WindowInWeekFrom(DayOfWeek::Tuesday, DateTime(2026, 3, 6, 0, 0, 0)).end,
              DateTime(2026, 3, 10, 0, 0, 0));
    // A Sunday entry lies before the Tuesday that starts its week.
    EXPECT_EQ((DateHandler{DayOfWeek::Sunday, 0, 0, 24})
                  .WindowInWeekFrom(DayOfWeek::Tuesday, DateTime(2026, 3, 9, 1, 0, 0))
                  .day,
              DateTime(2026, 3, 1, 0, 0, 0));
}

TEST(ChallengeRules, AWindowFromSundayToSaturdayKeepsEveryDayInItsWeek)
{
    // One 24-hour window for each weekday: on every day of the week exactly today's is open.
    for (int date = 1; date <= 14; ++date)
    {
        const DateTime now(2026, 3, date, 13, 30, 0);
        int open = 0;
        for (int weekday = 0; weekday < 7; ++weekday)
        {
            const DateHandler entry = {static_cast<DayOfWeek>(weekday), 0, 0, 24};
            const ChallengeWindow window = entry.WindowInWeekFrom(DayOfWeek::Sunday, now);
            EXPECT_EQ(window.day.DayOfWeek(), static_cast<DayOfWeek>(weekday));
            // A window's day and today share a week of seven days, so they can be at most six days
            // apart either way.
            EXPECT_LE(window.day, now.Date().AddDays(6)) << date;
            EXPECT_GE(window.day, now.Date().AddDays(-6)) << date;
            if (window.IsOpenFromMidnight(now))
            {
                ++open;
                EXPECT_EQ(window.day, now.Date()) << date;
            }
        }
        EXPECT_EQ(open, 1) << date;
    }
    // Saturday belongs to the week that began the Sunday before; the next Sunday starts a new one.
    const DateHandler saturdays = {DayOfWeek::Saturday, 0, 0, 24};
    EXPECT_EQ(saturdays.WindowInWeekFrom(DayOfWeek::Sunday, DateTime(2026, 3, 7, 23, 0, 0)).day,
              DateTime(2026, 3, 7, 0, 0, 0));
    EXPECT_EQ(saturdays.WindowInWeekFrom(DayOfWeek::Sunday, DateTime(2026, 3, 8, 0, 0, 0)).day,
              DateTime(2026, 3, 14, 0, 0, 0));
}

TEST(ChallengeRules, ADrawFollowsItsWeights)
{
    const AmountProbability table = {{{0, 1}, {1, 0}, {2, 3}}};
    int drawn[3] = {};
    // The weights 1, 0 and 3 add up to 4, so a quarter of the 4000 draws should give 0 and none
    // should give 1. The margin of 200 is wide enough for chance to stay well within it.
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn[table.GetRandomAmount()];
    EXPECT_NEAR(drawn[0], 1000, 200);
    EXPECT_EQ(drawn[1], 0);
    EXPECT_EQ(table.GetMaxAmount(), 2);
    // The maximum is the largest amount, wherever it stands in the table.
    EXPECT_EQ((AmountProbability{{{7, 1}, {5, 1}}}.GetMaxAmount()), 7);
    // When no entry has any weight the first one is drawn; an empty table has nothing to fall back
    // on and throws.
    EXPECT_EQ((AmountProbability{{{5, 0}, {7, 0}}}.GetRandomAmount()), 5);
    EXPECT_EQ((AmountProbability{{{5, 0}, {7, 1}}}.GetRandomAmount()), 7);
    EXPECT_ANY_THROW(AmountProbability().GetRandomAmount());
}

TEST(ChallengeRules, APrizeGoesByRankAndFillsItsTooltip)
{
    TournamentRewards prizes;
    prizes.tournamentRewardInfoTopTen = {BaseReward::Counted("coins", 40), BaseReward::Unlimited("lives", 15)};
    // Ranks count from zero, so 9 is the tenth place and still wins. Rank 10 gets nothing here
    // because just the top ten have prizes.
    const auto tooltip =
        MiniGameRewardCalculator::CalculateDescription(MiniGameRewardCalculator::CalculateTournamentReward(9, prizes));
    EXPECT_EQ(tooltip.CoinsAmount, "40");
    EXPECT_TRUE(tooltip.HasUnlimitedLives);
    EXPECT_FALSE(tooltip.HasFreeze);
    EXPECT_TRUE(MiniGameRewardCalculator::CalculateTournamentReward(10, prizes).empty());
    // A reward with no place in the tooltip is refused instead of being left out in silence.
    EXPECT_THROW(MiniGameRewardCalculator::CalculateDescription({BaseReward::Counted("revive", 1)}),
                 ArgumentOutOfRangeException);
}

TEST(ChallengeRules, RewardsShareTwoRowsOfSlots)
{
    EXPECT_EQ(RewardSlots::SlotsFor(4), (std::vector{0, 1, 2, 3}));
    // Each row has four slots, 0 to 3 and 4 to 7. Five rewards are split three and two, so slot 3
    // stays empty and the lower row starts at 4.
    EXPECT_EQ(RewardSlots::SlotsFor(5), (std::vector{0, 1, 2, 4, 5}));
    EXPECT_EQ(RewardSlots::SlotsFor(7), (std::vector{0, 1, 2, 3, 4, 5, 6}));
    // More rewards than slots are cut to the eight there are.
    EXPECT_EQ(RewardSlots::SlotsFor(11).size(), 8u);
}

using ChallengeRulesTest = EngineTest;

TEST_F(ChallengeRulesTest, ACountdownShowsItsLargestUnitsAndNeverDropsTheDays)
{
    // 86340 seconds are one minute short of a day, so the days vanish and 23h 59m is left.
    const std::pair<int, const char*> cases[] = {
        {86400, "1d 0h"}, {86340, "23h 59m"}, {3599, "59m 59s"}, {1, "0m 1s"}, {0, "Ended"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeLeftText::TwoUnits(TimeSpan::FromSeconds(seconds)), text);
    // Less than a minute already counts as over in this form.
    EXPECT_EQ(TimeLeftText::UntilLastMinute(TimeSpan::FromSeconds(45)), "Ended");

    // 93600 seconds are a day and two hours; the smaller unit is dropped, not rounded.
    const std::pair<int, const char*> largest[] = {{93600, "1d"}, {7200, "2h"}, {300, "5m"}, {9, "9s"}};
    for (const auto& [seconds, text] : largest)
        EXPECT_EQ(TimeLeftText::OneUnit(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(ChallengeRulesTest, ALevelChestHoldsTheRewardsOfTheLevelsPassed)
{
    ChestChallengeProperties chest;
    for (const int level : {5, 10, 15})
        chest.levelSpecificRewards.push_back({BaseReward::Counted("coins", level), level});
    // The lower level is excluded and the upper one included: from 5 to 15 the rewards of 10 and
    // 15 are due, while that of 5 belongs to the step before.
    const auto due = chest.GetLevelSpecificRewards(5, 15);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].level, 10);
    EXPECT_TRUE(chest.GetLevelSpecificRewards(0, 4).empty());
}

}
