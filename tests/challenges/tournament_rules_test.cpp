/*
 * Checks a tournament's rules on plain values: which window is current, how the bots are
 * generated, scored and ranked, what is written to its record and how its panels put names, times
 * and places. Generating gives each bot a timeline of moments in seconds; ranking later counts the
 * moments that have passed, adds the player and sorts by score. Randomness comes from one shared
 * generator, so tests that depend on exact draws seed it first. Ranks count from zero throughout,
 * and 49 bots and the player make a field of 50.
 */
#include "challenges/tournament/tournament_bot_controller.h"
#include "challenges/tournament/tournament_csv_reader.h"
#include "challenges/tournament/tournament_data_manager.h"
#include "challenges/tournament/tournament_leaderboard_entry.h"
#include "challenges/tournament/tournament_panels.h"
#include "challenges/tournament/tournament_properties.h"
#include "challenges/tournament/tournament_tooltip.h"
#include "runtime/json_record.h"
#include "runtime/random.h"
#include "runtime/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Tumbletile
{
namespace
{

using TournamentBots::CalculateBots;
using TournamentBots::GenerateBotData;

DateHandler Window(DayOfWeek day, int hour, int duration)
{
    return {.activationDay = day, .activationTimeHour = hour, .minimumStartHours = 12, .durationHours = duration};
}

std::vector<std::string> Names(int count)
{
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index)
        names.push_back(Format("Name{0}", index));
    return names;
}

TEST(TournamentWindows, RunFromTuesdayToMondayAndOpenAtTheirDaysMidnight)
{
    // From Friday the 6th, 96 hours end at midnight on Tuesday the 10th. The end itself is
    // outside, so 23:59 on Monday is current and 00:00 is not.
    const DateHandler friday = Window(DayOfWeek::Friday, 0, 96);
    // Counts from Wednesday's midnight although it starts at 18:00, and still ends 24 hours after
    // that start, on Thursday at 18:00.
    const DateHandler lateWednesday = Window(DayOfWeek::Wednesday, 18, 24);
    struct Case
    {
        DateHandler window;
        DateTime now;
        bool current;
        std::string periodId;
    };
    const Case cases[] = {
        // 2026-03-09 is a Monday: its window began on the Friday before.
        {friday, DateTime(2026, 3, 9, 23, 59), true, "20260306"},
        {friday, DateTime(2026, 3, 10, 0, 0), false, ""},
        {friday, DateTime(2026, 3, 8, 12, 0), true, "20260306"},
        // Before the activation hour the window already counts.
        {lateWednesday, DateTime(2026, 3, 4, 1, 0), true, "20260304"},
        {lateWednesday, DateTime(2026, 3, 5, 18, 0), false, ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.now.ToString());
        EXPECT_EQ(TournamentWindows::IsCurrent(test.window, test.now), test.current);
        // The period's id is the date of the window's day, so it stays the same however late in
        // the window it is asked for.
        if (test.current)
            EXPECT_EQ(TournamentWindows::PeriodId(TournamentWindows::WindowOf(test.window, test.now)), test.periodId);
    }
    EXPECT_FALSE(TournamentWindows::FindCurrent({friday}, DateTime(2026, 3, 10, 9, 0)));
    // On Saturday the 7th the Wednesday window is over, so the search has to go past the first
    // entry to find Friday's.
    EXPECT_EQ(TournamentWindows::FindCurrent({lateWednesday, friday}, DateTime(2026, 3, 7))->activationDay,
              DayOfWeek::Friday);
}

TEST(TournamentBots, StartAnHourBeforeThePlayerAndKeepTwoMinutesApart)
{
    // The hour taken off can't lead below zero: 30 minutes give 0, while 600 give 540.
    EXPECT_EQ(TournamentBots::CalculateStartOffsetMinutes(30), 0);
    EXPECT_EQ(TournamentBots::CalculateStartOffsetMinutes(600), 540);

    std::vector<int> timeline = {0, 50, 60, 400};
    // Each moment is measured from the one before it after that has moved. So 50 becomes 120, 60
    // becomes 240, and 400 stays because it is already 160 later.
    TournamentBots::SpaceTimeline(timeline, 0);
    EXPECT_THAT(timeline, testing::ElementsAre(0, 120, 240, 400));

    // Nothing before the bots' start moves, nor the moment on it.
    timeline = {100, 150, 200, 210};
    // 100 and 150 keep their gap of 50 because they lie before the start, and 200 stays although
    // it follows 150 so closely. Only 210 moves, to 320.
    TournamentBots::SpaceTimeline(timeline, 200);
    EXPECT_THAT(timeline, testing::ElementsAre(100, 150, 200, 320));
}

TEST(TournamentBots, TakeTheirShareOfTheTopScoreInSinglePrecision)
{
    const auto ratios = TournamentBots::TargetScoreDistributionRatios();
    // The cast cuts off the fraction, so a product just under a whole number loses one. The
    // expected numbers therefore depend on multiplying as float; another precision could shift an
    // entry.
    const auto entries = [&](int bot, int top) { return static_cast<int>(ratios[bot] * static_cast<float>(top)); };
    EXPECT_EQ(entries(43, 107), 0);
    EXPECT_EQ(entries(39, 214), 7);
    EXPECT_EQ(entries(40, 214), 6);
    EXPECT_EQ(entries(41, 214), 7);
    EXPECT_EQ(entries(0, 214), 214);
    // Hour 95, counted from zero, is the last one of a four-day window.
    EXPECT_EQ(TournamentBots::PlayFrequencyWeightByHour()[95], 666);
}

TEST(TournamentBots, AreGeneratedFromTheNamesForTheRestOfTheWindow)
{
    Random::Seed(5);
    // Joined ten hours into a four-day window.
    const auto bots = GenerateBotData(1, 600, Window(DayOfWeek::Friday, 0, 96), Names(60));
    ASSERT_EQ(bots.size(), 49u);
    std::set<std::string> names;
    for (const Bot& bot : bots)
    {
        names.insert(bot.botName);
        EXPECT_TRUE(std::ranges::is_sorted(bot.Timeline));
        // Joining at 600 minutes lets the bots start at 540, and the timelines are in seconds,
        // hence the factor of 60.
        EXPECT_TRUE(std::ranges::all_of(bot.Timeline, [](int moment) { return moment >= 540 * 60; }));
        EXPECT_FALSE(bot.isPlayer);
    }
    // There are 60 names for 49 bots, so no name needs to be used twice.
    EXPECT_EQ(names.size(), 49u);
    // The last bot plays nothing in the window, so the end of the table always has someone on the
    // lowest score.
    EXPECT_TRUE(bots.back().Timeline.empty());

    // Joined half-way through an hour: the bots start half an hour into the hour before, never earlier in it.
    for (const Bot& bot : GenerateBotData(10, 630, Window(DayOfWeek::Friday, 0, 96), Names(60)))
        EXPECT_TRUE(std::ranges::all_of(bot.Timeline, [](int moment) { return moment >= 570 * 60; }));

    // Half a day counts no whole day, so the top bot plays the floor of 50 and its spread.
    const auto shortWindow = GenerateBotData(3, 60, Window(DayOfWeek::Friday, 0, 12), Names(60));
    EXPECT_GE(shortWindow.front().Timeline.size(), 45u);
    EXPECT_LE(shortWindow.front().Timeline.size(), 54u);
}

TEST(TournamentBots, GiveTheTopBotItsPaceRoundedToTheNearestScore)
{
    // Four days, joined an hour in: the top bot plays pace x 8 x 4 levels, and a spread of -5 to +4.
    constexpr int targetEntries = 8;
    int roundedUp = 0;
    for (int seed = 1; seed <= 24; ++seed)
    {
        SCOPED_TRACE(seed);
        // Makes the same two draws as the generator to predict its result, then seeds again so
        // that the generator starts from the same point. This holds only while the pace and the
        // spread are the generator's first draws, in this order.
        Random::Seed(seed);
        const float pace = Random::Range(1.9f, 2.3f) * static_cast<float>(targetEntries) * 4.0f;
        const int spread = Random::Range(-5, 5);
        Random::Seed(seed);
        const auto bots = GenerateBotData(targetEntries, 60, Window(DayOfWeek::Friday, 0, 96), Names(60));
        // A pace of 66.7 and a spread of -2 must give 65 moments; cutting off the fraction would
        // give 64.
        EXPECT_EQ(std::ssize(bots.front().Timeline), std::lround(pace) + spread) << "pace " << pace;
        // Counts the seeds where rounding and cutting off differ. With none of them the test could
        // not tell one from the other, so at least one is required below.
        roundedUp += pace - std::floor(pace) > 0.5f ? 1 : 0;
    }
    EXPECT_GT(roundedUp, 0);
}

TEST(TournamentBots, StillComeFortyNineStrongWithTooFewNames)
{
    // With three names they have to repeat, but each bot's name still starts with one from the
    // list. With none at all the bots must still get some name.
    for (const int count : {3, 0})
    {
        const auto bots = GenerateBotData(1, 60, Window(DayOfWeek::Tuesday, 0, 72), Names(count));
        ASSERT_EQ(bots.size(), 49u);
        for (const Bot& bot : bots)
            EXPECT_FALSE(bot.botName.empty());
        if (count > 0)
            EXPECT_TRUE(std::ranges::all_of(bots, [](const Bot& bot) { return bot.botName.starts_with("Name"); }));
    }
}

TEST(TournamentBots, RankThePlayerAboveEveryTieAndLaterBotsAboveEarlierOnes)
{
    std::vector<Bot> rows = {
        {.Timeline = {4000, 5000, 9000}, .botName = "Early"},
        {.Timeline = {4000, 5000}, .botName = "Late"},
        {.Timeline = {}, .botName = "Idle"},
        {.botName = "Me", .score = 3, .isPlayer = true},
    };
    // Writes scores and ranks into the rows but leaves them in place; the order comes back as
    // indexes. At 6000 seconds Early and Late have two moments behind them and one point to start
    // with, which ties them with the player at 3. Idle has just its 1.
    auto order = CalculateBots(rows, 6000, 0);
    EXPECT_THAT(order, testing::ElementsAre(3, 1, 0, 2));
    EXPECT_EQ(rows[0].score, 3);
    EXPECT_EQ(rows[2].score, 1);
    EXPECT_EQ(rows[3].rank, 0);
    EXPECT_EQ(rows[0].rank, 2);

    // Before any moment has passed, every bot has 1, in the reverse of their order.
    order = CalculateBots(rows, 0, 0);
    EXPECT_THAT(order, testing::ElementsAre(3, 2, 1, 0));

    // A player who has not joined is billions of seconds before the window: that counts every moment.
    const std::int64_t notJoined = -DateTime(2026, 3, 3).Ticks() / TimeSpan::TicksPerSecond;
    order = CalculateBots(rows, 6000, notJoined);
    EXPECT_EQ(rows[0].score, 3);
    EXPECT_THAT(order, testing::ElementsAre(3, 1, 0, 2));
}

TEST(TournamentBots, CanReadNamesFromTheThirdColumnOfATable)
{
    // The second row has no third column and is passed over, while a column beyond the third does
    // no harm.
    TournamentCSVReader reader("1,ada@example.com,Ada\n2,short\n3,bo@example.com,Bo,extra\n");
    reader.InitialiseNames();
    EXPECT_THAT(reader.PlayerNames(), testing::ElementsAre("Ada", "Bo"));
}

TEST(TournamentRecord, ReadsBackWhatItWroteUnderItsOwnKeys)
{
    TournamentData record;
    const std::string text = ToJsonText(record);
    // This flag belongs to the running game and must not reach the stored text.
    EXPECT_EQ(text.find("isSecondLoad"), std::string::npos);
    EXPECT_LT(text.find("EventEndTime"), text.find("ShouldShowExpired"));
    EXPECT_LT(text.find("EventStartDate"), text.find("TournamentBots"));
    // Reading and writing again must give the very same text, so the keys' names and order have to
    // survive as well as the values.
    EXPECT_EQ(ToJsonText(FromJsonText<TournamentData>(text)), text);

    record.isExpired = true;
    record.tournamentBots = {{.Timeline = {1, 2}, .botName = "Ada", .rank = 3, .score = 2}};
    const auto back = FromJsonText<TournamentData>(ToJsonText(record));
    EXPECT_TRUE(back.isExpired);
    EXPECT_EQ(back.tournamentBots, record.tournamentBots);
    // The member isExpired is stored under a different key, so renaming it in the code must not
    // change the text.
    EXPECT_NE(ToJsonText(record).find(R"("ShouldShowExpired":true)"), std::string::npos);
}

TEST(TournamentViews, CutLongNamesByCharacters)
{
    EXPECT_EQ(TournamentLeaderboardEntry::TruncateName("FifteenLetters!"), "FifteenLetters!");
    // Up to 15 characters stay whole. A longer name keeps its first 12 and gets three dots, which
    // makes 15 again.
    EXPECT_EQ(TournamentLeaderboardEntry::TruncateName("SixteenLetters!!"), "SixteenLette...");
    const std::string accented = "ÉéÉéÉéÉéÉéÉéÉéÉé";
    // These letters take two bytes each, so counting bytes would cut after the sixth instead of
    // the twelfth.
    EXPECT_EQ(TournamentLeaderboardEntry::TruncateName(accented), "ÉéÉéÉéÉéÉéÉé...");
    // Each duck takes four bytes, and a cut inside one would leave text that is not valid UTF-8.
    EXPECT_TRUE(Strings::IsValidUtf8(TournamentLeaderboardEntry::TruncateName("🦆🦆🦆🦆🦆🦆🦆🦆🦆🦆🦆🦆🦆🦆🦆🦆")));
}

TEST(TournamentViews, WriteTimesAndPlacesAsTheTooltipAndTheChestWantThem)
{
    // Two units at most, and a second one that is zero is left out: 120 minutes are 2h, and 1560
    // are 1d 2h.
    const std::pair<int, const char*> spans[] = {{90, "1h 30m"}, {120, "2h"}, {45, "45m"}, {26 * 60, "1d 2h"}};
    for (const auto& [minutes, text] : spans)
        EXPECT_EQ(TournamentTooltip::ChangeTimeRemaining(TimeSpan::FromMinutes(minutes)), text);
    EXPECT_EQ(TournamentTooltip::MakeStringTimeSpan("lots"), TimeSpan());
    // The whole text has to be a number of minutes. "12x" counts as zero and not as 12.
    EXPECT_EQ(TournamentTooltip::ChangeTimeRemaining(TournamentTooltip::MakeStringTimeSpan("12x")), "0m");
    EXPECT_EQ(TournamentTooltip::MakeStringTimeSpan("60"), TimeSpan::FromHours(1));

    using Origin = AnimationOrigin;
    // The first three places have a gift each, ranks 3 to 9 share the fourth, and from rank 10 on
    // the fifth is given, down to 49, the last of the field.
    EXPECT_EQ(TournamentViewEndedPanel::CalculateRankGift(0), Origin::TOURNAMENT_T1);
    EXPECT_EQ(TournamentViewEndedPanel::CalculateRankGift(2), Origin::TOURNAMENT_T3);
    EXPECT_EQ(TournamentViewEndedPanel::CalculateRankGift(3), Origin::TOURNAMENT_T4);
    EXPECT_EQ(TournamentViewEndedPanel::CalculateRankGift(9), Origin::TOURNAMENT_T4);
    EXPECT_EQ(TournamentViewEndedPanel::CalculateRankGift(10), Origin::TOURNAMENT_T5);
    EXPECT_EQ(TournamentViewEndedPanel::CalculateRankGift(49), Origin::TOURNAMENT_T5);
}

}
}
