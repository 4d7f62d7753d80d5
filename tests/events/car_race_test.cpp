#include "../scenes/home_test.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/car_race/car_race_bot_controller.h"
#include "events/car_race/car_race_car_bot.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_footer.h"
#include "events/car_race/car_race_machine.h"
#include "events/car_race/car_race_properties.h"
#include "events/car_race/car_race_views.h"
#include "metagame/clock/app_time.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/config/game_configuration.h"
#include "platform/localization/localization_controller.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "runtime/json.h"
#include "support/log_recorder.h"
#include "support/stored_number.h"

#include <limits>
#include <set>

namespace Tumbletile
{

namespace
{

TierOptions Tier(int wins, std::array<int, 2> losses, int lossChance)
{
    return {.tierName = "Test",
            .requiredWins = wins,
            .hardnessProbability = {0, 1, 0, 0},
            .minMaxMinutesPerStep = {{1, 2}, {10, 20}, {1, 2}, {1, 2}},
            .minMaxLosses = losses,
            .lossProbability = {0, lossChance, 0, 0},
            .tierRewards = {}};
}

const std::vector<std::string> Names = {"Ann", "Ben", "Cleo", "Dan", "Eve"};

int Losses(const CarBot& bot)
{
    return static_cast<int>(std::ranges::count_if(bot.Timeline, &TimelineStep::isLoss));
}

TEST(CarRaceRivals, ForceALossAfterEveryShareOfTheWinsAndNoneWithoutAMinimum)
{
    EXPECT_EQ(CarRaceBotController::ForcedLossInterval(5, 2), 2);
    EXPECT_EQ(CarRaceBotController::ForcedLossInterval(7, 2), 4);
    EXPECT_EQ(CarRaceBotController::ForcedLossInterval(5, 1), 5);
    EXPECT_EQ(CarRaceBotController::ForcedLossInterval(5, 0), std::nullopt);
}

TEST(CarRaceRivals, EachTimelineEndsWithTheTiersWinsInARow)
{
    const std::int64_t start = DateTime(2026, 3, 2).Ticks();
    for (const auto& [losses, chance] : std::vector<std::pair<std::array<int, 2>, int>>{
             {{2, 3}, 50}, {{2, 2}, 0}, {{0, 0}, 99}, {{1, 1}, 0}, {{0, 4}, 99}})
    {
        const std::vector<CarBot> bots =
            CarRaceBotController::GenerateBotData(5, start, Tier(5, losses, chance), Names);
        ASSERT_EQ(bots.size(), 4u);
        std::set<std::string> names;
        for (const CarBot& bot : bots)
        {
            names.insert(bot.botName);
            EXPECT_EQ(bot.difficulty, 1);
            EXPECT_EQ(bot.Timeline.front().timeStamp, start);
            // A minimum is reached where the forced losses come before the finish: with five wins and two losses
            // to force, every second win in a row is followed by a loss until there have been two.
            if (losses[0] == 2)
            {
                EXPECT_GE(Losses(bot), 2);
                int streak = 0;
                int lost = 0;
                for (std::size_t step = 1; step < bot.Timeline.size() && lost < 2; ++step)
                {
                    EXPECT_LE(streak, 2) << "a forced loss comes late";
                    streak = bot.Timeline[step].isLoss ? 0 : streak + 1;
                    lost += bot.Timeline[step].isLoss ? 1 : 0;
                }
            }
            EXPECT_LE(Losses(bot), std::max(losses[0], losses[1]));
            // Five wins after the last loss, each step 10 to 20 minutes after the one before.
            ASSERT_GE(bot.Timeline.size(), 6u);
            for (std::size_t step = bot.Timeline.size() - 5; step < bot.Timeline.size(); ++step)
                EXPECT_FALSE(bot.Timeline[step].isLoss);
            for (std::size_t step = 1; step < bot.Timeline.size(); ++step)
            {
                const double minutes =
                    TimeSpan(bot.Timeline[step].timeStamp - bot.Timeline[step - 1].timeStamp).TotalMinutes();
                EXPECT_GE(minutes, 10 - 1e-3);
                EXPECT_LE(minutes, 20 + 1e-3);
            }
        }
        EXPECT_EQ(names.size(), 4u);
    }
}

TEST(CarRaceRivals, AReplayCountsTheStepsUpToTheMomentAndNoneAfterTheFirstFinish)
{
    const auto step = [](bool loss, std::int64_t time) { return TimelineStep{.isLoss = loss, .timeStamp = time}; };
    std::vector<CarBot> bots = {
        {.Timeline = {step(false, 0), step(false, 10), step(true, 20), step(false, 30), step(false, 40)}},
        {.Timeline = {step(false, 0), step(false, 15), step(false, 25), step(false, 35)}},
        {.Timeline = {}, .score = 7, .isPlayer = true},
    };
    CarRaceBotController::MarkSkippedSteps(bots);
    EXPECT_TRUE(bots[0].Timeline[4].skip);
    EXPECT_FALSE(bots[0].Timeline[3].skip);

    CarRaceBotController::CalculateBots(bots, 12);
    EXPECT_EQ(bots[0].score, 1);
    EXPECT_EQ(bots[1].score, 0);
    CarRaceBotController::CalculateBots(bots, 1000);
    EXPECT_EQ(bots[0].score, 1);
    EXPECT_EQ(bots[0].currentStep, 3);
    EXPECT_EQ(bots[1].score, 3);
    EXPECT_EQ(bots[2].score, 7);
}

TEST(CarRaceRivals, LongNamesAreCutByTheirCharactersAndAnEmptyOneIsThePlayers)
{
    const std::vector<std::pair<std::string, std::string>> names = {
        {"", "You"},
        {"Penelope", "Penelope"},
        {"Maximilian!", "Maximi..."},
        // Greek and Turkish letters take two bytes each: nine of them still fit.
        {"Ανδρέας", "Ανδρέας"},
        {"Zoë Παππά", "Zoë Παππά"},
        {"Χαραλάμπος", "Χαραλά..."},
        {"İsmail Çağlar", "İsmail..."},
        // An accent written after its letter, and an emoji joined from two, stay whole.
        {"Zoe\u0301 Kalliope", "Zoe\u0301 Ka..."},
        {"👩‍🚀 Astro Ayşe", "👩‍🚀 Astr..."},
    };
    for (const auto& [name, shown] : names)
        EXPECT_EQ(CarRaceCarBot::TruncateName(name, 9), shown) << name;
}

class CarRaceTest : public HomeTest
{
protected:
    static CarRaceController& Race() { return *CarRaceController::Get(); }
    static CarRaceDataManager& Record() { return Race().Record(); }
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    static int Wins() { return Race().GetCurrentTierSettings().requiredWins; }

    /// The home screen has offered the race; this starts it.
    void RaceAtHome()
    {
        LaunchAtHome(30);
        ASSERT_TRUE(Record().GetWaitingStart());
        Race().StartRace(true);
        GoHome();
        ASSERT_TRUE(CarRaceController::RaceStarted());
    }

    /// Sends the game to the background and brings it back so long before the midnight that ends that day.
    void ComeBackBefore(DayOfWeek day, TimeSpan beforeMidnight)
    {
        SetFocus(false);
        SkipTo(day, TimeSpan::FromHours(24) - beforeMidnight);
        SetFocus(true);
    }

    /// Opens the race from its button and claims the prize that its banner offers.
    void ClaimFromTheButton()
    {
        Tap("CarRaceButton");
        Until("ClaimRace");
        // The cars drive in, and then the banner.
        RunSeconds(3);
        Tap("ClaimRace");
        GoHome();
    }

    /// Claims the won race from its button, as `ClaimFromTheButton` does, noting the coins before and after the claim
    /// as "coins-before-claim" and "coins-after-claim", and runs two frames more.
    void ClaimNotingTheCoins()
    {
        Prefs::SetInt("coins-before-claim", Coins());
        Tap("CarRaceButton");
        Until("ClaimRace");
        // The cars drive in, and then the banner.
        RunSeconds(3);
        Tap("ClaimRace");
        Until("ChestScene");
        Prefs::SetInt("coins-after-claim", Coins());
        RunFrames(2);
    }

    /// Loses the next level, and says whether the give-up box that the revive offer has built holds the race's page.
    bool GiveUpBoxShowsTheRace()
    {
        OpenNextLevel();
        Lose();
        Until("Close");
        const auto page = RevivePage<CarRacePage>();
        EXPECT_TRUE(page);
        return page && page->Owner()->ActiveSelf();
    }
};

/// Each rival's score and the last of its steps that counted.
std::string RivalSteps(const std::vector<CarBot>& rivals)
{
    std::string steps;
    for (const CarBot& rival : rivals)
        steps += Format("{0} at step {1}; ", rival.score, rival.currentStep);
    return steps;
}

// Flown from Los Angeles to Kiritimati the calendar leaps on by 22 hours, but the rivals have driven no further.
class CarRaceScoreTest : public CarRaceTest, public testing::WithParamInterface<StoredNumber>
{
};

TEST_P(CarRaceScoreTest, AStreakOffTheTrackIsReportedOnceAndStartsAgainWithoutAPrize)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        RaceAtHome();
        Race().CanMoveForward(true);
        GoHome();
        ASSERT_EQ(Record().GetCurrentScore(), 1);
        Prefs::SetInt("coins-before", Coins());
    });
    OpenData();
    SetStoredMember(CarRaceDataManager::KEY_FOR_SAVE, "CurrentScore", GetParam().value);

    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(log.Count("The stored record CAR_RACE_SAVE_KEY is damaged"), 1);
    EXPECT_EQ(Record().GetCurrentScore(), 0);
    EXPECT_FALSE(CarRaceController::PlayerHasWon());
    Tap("CarRaceButton");
    Until("CarRacePanel");
    RunSeconds(3);
    EXPECT_FALSE(Shows(ToText(GetParam().value)));
    EXPECT_FALSE(Shows("ClaimRace"));
    GoHome();
    Race().CanMoveForward(true);
    EXPECT_EQ(Record().GetCurrentScore(), 1);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
}

INSTANTIATE_TEST_SUITE_P(Scores, CarRaceScoreTest,
                         testing::ValuesIn(InBothEditions<StoredNumber>({
                             {"MinusOne", "CurrentScore", -1},
                             {"MinusFive", "CurrentScore", -5},
                             {"Largest", "CurrentScore", std::numeric_limits<int>::max()},
                         })),
                         NameOfStoredNumber<testing::TestParamInfo<StoredNumber>>);

TEST_F(CarRaceTest, AFlightEastMovesNoRivalOn)
{
    Clock::SetTimeZone("America/Los_Angeles");
    EarlierLaunch([&] {
        RaceAtHome();
        ASSERT_EQ(Record().GetCarBots().size(), 4u);
        Prefs::SetString("rival-steps", RivalSteps(Record().GetCarBots()));
    });
    StayAway(TimeSpan::FromMinutes(10));
    Clock::SetTimeZone("Pacific/Kiritimati");
    LaunchGame();
    GoHome();
    Race().Machine().LoadData(true);
    EXPECT_EQ(RivalSteps(Record().GetCarBots()), Prefs::GetString("rival-steps"));
    EXPECT_FALSE(Record().GetRaceLost());
}

// A race drawn before the rivals' steps were kept as instants has them in local ticks, and replays them so.
TEST_F(CarRaceTest, ARaceStoredInTheFormerShapeReplaysItsRivalsAsItDid)
{
    Clock::SetTimeZone("Asia/Kolkata");
    const TimeSpan offset = Clock::UtcOffset(Options().now);
    EarlierLaunch([&] {
        RaceAtHome();
        RunFrames(2);
        std::vector<CarBot> rivals = Record().GetCarBots();
        for (CarBot& rival : rivals)
        {
            for (TimelineStep& step : rival.Timeline)
                step.timeStamp += offset.Ticks();
        }
        Record().SetCarBots(rivals);
        Record().SetLastTimeBotsUpdated(Record().GetLastTimeBotsUpdated() + offset.Ticks());
        Json stored = Json::Parse(Prefs::GetString(CarRaceDataManager::KEY_FOR_SAVE));
        stored.Remove("BotsOnInstant");
        Prefs::SetString(CarRaceDataManager::KEY_FOR_SAVE, stored.ToString());
    });
    // Long enough for every rival to have made a step, which it would not yet have made 5.5 hours earlier.
    StayAway(TimeSpan::FromHours(3));
    LaunchGame();
    GoHome();
    Race().Machine().LoadData(true);
    std::vector<CarBot> expected = Record().GetCarBots();
    CarRaceBotController::CalculateBots(expected, AppTime::Get()->CurrentDateTime().Ticks());
    EXPECT_EQ(RivalSteps(Record().GetCarBots()), RivalSteps(expected));
    for (const CarBot& rival : expected)
        EXPECT_GT(rival.currentStep, 0) << rival.botName;
}

TEST_F(CarRaceTest, AGivenUpStreakFallsBackAndOnlyALongOneOpensTheRace)
{
    RaceAtHome();
    Hub().LevelWon.Invoke(true);
    EXPECT_EQ(Record().GetCurrentScore(), 1);
    Hub().LevelWon.Invoke(false);
    EXPECT_EQ(Record().GetCurrentScore(), 0);
    EXPECT_FALSE(Record().GetForceOpenCarRace());

    Hub().LevelWon.Invoke(true);
    Hub().LevelWon.Invoke(true);
    Hub().LevelWon.Invoke(false);
    EXPECT_EQ(Record().GetCurrentScore(), 0);
    EXPECT_TRUE(Record().GetForceOpenCarRace());
}

TEST_F(CarRaceTest, AWinOfflineDoesNotCountButALevelGivenUpOfflineDoes)
{
    EarlierLaunch([&] {
        RaceAtHome();
        Hub().LevelWon.Invoke(true);
        Hub().LevelWon.Invoke(true);
    });
    SetDevice("online", "false");
    LaunchGame();
    GoHome();
    ASSERT_TRUE(CarRaceController::RaceStarted());
    Hub().LevelWon.Invoke(true);
    EXPECT_EQ(Record().GetCurrentScore(), 2);
    Hub().LevelWon.Invoke(false);
    EXPECT_EQ(Record().GetCurrentScore(), 0);
    EXPECT_TRUE(Record().GetForceOpenCarRace());
}

TEST_F(CarRaceTest, AGameStoppedInsideALevelCountsItAsGivenUp)
{
    EarlierLaunch(
        [&] {
            RaceAtHome();
            Hub().LevelWon.Invoke(true);
            Hub().LevelWon.Invoke(true);
            OpenNextLevel();
            ASSERT_TRUE(Record().GetPendingLevel());
        },
        Ending::Kill);
    LaunchGame();
    GoHome();
    EXPECT_EQ(Record().GetCurrentScore(), 0);
    EXPECT_FALSE(Record().GetPendingLevel());
    EXPECT_TRUE(CarRaceController::RaceStarted());
}

TEST_F(CarRaceTest, ClaimingTheLastTierEndsTheWeek)
{
    RaceAtHome();
    const int tiers = static_cast<int>(Race().GetCastProperties().carRaceSettings.size());
    Record().SetCurrentLevel(tiers);
    Record().SetCurrentScore(Wins());
    const int coins = Coins();
    ClaimFromTheButton();
    EXPECT_GT(Coins(), coins);
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_EQ(Record().GetCurrentLevel(), tiers);
    EXPECT_FALSE(CarRaceController::RaceStarted());
    EXPECT_FALSE(Race().HandlePopupToShow());
    EXPECT_FALSE(Shows("CarRaceButton"));
}

/// The coins among a tier's prizes.
int CoinsOfTier(const CarRaceProperties& properties, int tier)
{
    int coins = 0;
    for (const BaseReward& reward : properties.GetTier(tier).tierRewards)
    {
        for (const RewardContents& content : reward.rewardContents)
            coins += content.itemIdToReward.itemId == "coins" && !content.itemIdToReward.isUnlimited
                         ? content.rewardAmount
                         : 0;
    }
    return coins;
}

/// How the player comes back to a race that was won before its window closed: with the game left open across the
/// midnight that closed it, or launched again a few days later.
enum class Return
{
    AcrossMidnight,
    DaysLater,
};

class CarRaceWonWindowTest : public CarRaceTest, public testing::WithParamInterface<Return>
{
};

TEST_P(CarRaceWonWindowTest, ARaceWonBeforeItsWindowClosedPaysItsTierOnceWithTheWordsOfAWin)
{
    // From the river adventure's level the race runs from Tuesday to Monday's midnight, and Monday has none. The window
    // is that one once a claim has refreshed it.
    constexpr int Tier = 2;
    const auto race = [&] {
        LaunchAtHome(50);
        Record().SetDateSettings(Race().GetCastProperties().GetDateProperties());
        Record().SetCurrentLevel(Tier);
        Race().StartRace(true);
        GoHome();
        Record().SetCurrentScore(Wins());
    };
    if (GetParam() == Return::AcrossMidnight)
    {
        race();
        ComeBackBefore(DayOfWeek::Sunday, TimeSpan::FromSeconds(5));
        RunSeconds(10);
        GoHome();
    }
    else
    {
        EarlierLaunch(race);
        const int toMonday =
            (static_cast<int>(DayOfWeek::Monday) - static_cast<int>(Options().now.DayOfWeek()) + 7) % 7;
        StayAway(TimeSpan::FromDays(toMonday == 0 ? 7 : toMonday) + TimeSpan::FromHours(1));
        LaunchGame();
        GoHome();
    }
    ASSERT_FALSE(Race().IsEventPeriodActive());
    ASSERT_TRUE(CarRaceController::PlayerHasWon());

    const int coins = Coins();
    Tap("CarRaceButton");
    Until("CarRaceEnded");
    Until("ClaimRace");
    EXPECT_TRUE(Shows("You won the race! Claim your prize!"));
    EXPECT_FALSE(Shows("Race Lost! Better luck next time!"));
    RunSeconds(3);
    EXPECT_FALSE(Shows("CarRaceContinue")) << "the claim is the winner's one way on";
    Tap("ClaimRace");
    GoHome();
    EXPECT_EQ(Coins(), coins + CoinsOfTier(Race().GetCastProperties(), Tier));
    // Nothing more is offered until the next window opens.
    EXPECT_FALSE(CarRaceController::RaceStarted());
    EXPECT_FALSE(Race().HandlePopupToShow());
    EXPECT_FALSE(Shows("CarRaceButton"));
}

INSTANTIATE_TEST_SUITE_P(Returns, CarRaceWonWindowTest, testing::Values(Return::AcrossMidnight, Return::DaysLater));

TEST_F(CarRaceTest, AnOfferTakenUpAfterItsWindowClosedStartsNoRace)
{
    // From the river adventure's level the window ends at Monday's midnight, and Monday has none.
    LaunchAtHome(50);
    ASSERT_TRUE(Record().GetWaitingStart());
    ComeBackBefore(DayOfWeek::Sunday, TimeSpan::FromSeconds(20));
    GoHome();
    Tap("CarRaceButton");
    Until("CarRaceStart");
    RunUntil([] { return !CarRaceController::Get()->IsEventPeriodActive(); }, "the window's end");
    Tap("CarRaceStart");
    RunSeconds(1);
    EXPECT_FALSE(CarRaceController::RaceStarted());
    EXPECT_TRUE(Record().CarBots().empty());
    // Nor does the race's end follow it.
    EXPECT_FALSE(Race().HandlePopupToShow());
}

/// Whether the week's last claim was of the last tier, which ends the week, or of the first, which offers the next;
/// and how the player comes back after the week's turn.
class CarRaceWeeksTurnTest : public CarRaceTest, public testing::WithParamInterface<std::tuple<bool, Return>>
{
};

TEST_P(CarRaceWeeksTurnTest, StartsTheRaceAgainFromTheFirstTier)
{
    // Below the river adventure's level one window follows the other with no day between, so the week never finds
    // its window closed.
    const auto [lastTier, comingBack] = GetParam();
    const auto week = [&] {
        RaceAtHome();
        if (lastTier)
            Record().SetCurrentLevel(static_cast<int>(Race().GetCastProperties().carRaceSettings.size()));
        Record().SetCurrentScore(Wins());
        ClaimFromTheButton();
        ASSERT_EQ(Record().GetIsCompleted(), lastTier);
    };
    if (comingBack == Return::AcrossMidnight)
    {
        week();
        ComeBackBefore(DayOfWeek::Sunday, TimeSpan::FromSeconds(5));
        RunSeconds(10);
    }
    else
    {
        EarlierLaunch(week);
        StayAway(TimeSpan::FromDays(7));
        LaunchGame();
    }
    GoHome();
    EXPECT_FALSE(Record().GetIsCompleted());
    EXPECT_EQ(Record().GetCurrentLevel(), 1);
    EXPECT_TRUE(Record().GetFirstTimeOfTheWeek());
    // The new week is offered by the next popup, which a launch has already shown.
    if (Record().GetFirstTimeShowing())
    {
        EXPECT_EQ(Race().HandlePopupToShow(), Race().GetActivatorPanel());
        return;
    }
    Tap("CarRaceButton");
    Until("CarRaceStart");
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastTier, CarRaceWeeksTurnTest,
                         testing::Combine(testing::Bool(), testing::Values(Return::AcrossMidnight, Return::DaysLater)));

/// Whether the race was already won, or still ran, when the week turned; and how the player comes back after it.
class CarRaceAcrossTheWeeksTurnTest : public CarRaceTest, public testing::WithParamInterface<std::tuple<bool, Return>>
{
};

TEST_P(CarRaceAcrossTheWeeksTurnTest, ARaceLeftUnclaimedWhereTheWindowsMeetIsKeptForItsClaim)
{
    // Below the river adventure's level the next week's window opens as this one ends, at Monday's midnight.
    const auto [won, comingBack] = GetParam();
    const auto score = [won] { return won ? Wins() : Wins() - 1; };
    const auto race = [&] {
        LaunchAtHome(30);
        SkipTo(DayOfWeek::Sunday, TimeSpan::FromHours(23));
        RunFrames(2);
        Race().StartRace(true);
        GoHome();
        ASSERT_TRUE(CarRaceController::RaceStarted());
        Record().SetCurrentScore(score());
    };
    if (comingBack == Return::AcrossMidnight)
    {
        race();
        ComeBackBefore(DayOfWeek::Sunday, TimeSpan::FromSeconds(5));
        RunSeconds(10);
        // Back from another app a minute into the new week.
        SetFocus(false);
        Skip(60);
        SetFocus(true);
    }
    else
    {
        EarlierLaunch(race);
        StayAway(TimeSpan::FromHours(2));
        LaunchGame();
    }
    GoHome();
    ASSERT_TRUE(Race().IsEventPeriodActive()) << "the next window is open";
    EXPECT_TRUE(CarRaceController::RaceStarted());
    EXPECT_EQ(Record().GetCurrentLevel(), 1);
    EXPECT_EQ(Record().GetCurrentScore(), score());
    EXPECT_FALSE(Record().CarBots().empty());

    if (!won)
        Hub().LevelWon.Invoke(true);
    ASSERT_TRUE(CarRaceController::PlayerHasWon());
    const int coins = Coins();
    ClaimFromTheButton();
    EXPECT_EQ(Coins(), coins + CoinsOfTier(Race().GetCastProperties(), 1));
}

INSTANTIATE_TEST_SUITE_P(WonAndRunning, CarRaceAcrossTheWeeksTurnTest,
                         testing::Combine(testing::Bool(), testing::Values(Return::AcrossMidnight, Return::DaysLater)));

TEST_F(CarRaceTest, AClaimCutShortByAKillHasPaidOnceAndOffersTheNextTier)
{
    EarlierLaunch([&] {
        RaceAtHome();
        Record().SetCurrentScore(Wins());
    });
    EarlierLaunch(
        [&] {
            LaunchGame();
            GoHome();
            ClaimNotingTheCoins();
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    EXPECT_GT(Prefs::GetInt("coins-after-claim"), Prefs::GetInt("coins-before-claim"));
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-after-claim"));
    EXPECT_EQ(Record().GetCurrentLevel(), 2);
    EXPECT_EQ(Record().GetCurrentScore(), 0);
    EXPECT_FALSE(CarRaceController::RaceStarted());
    EXPECT_FALSE(Race().Machine().CheckForWinner() && Race().Machine().CheckForWinner()->GetIfPlayer());
}

/// A stored date or window setting of a won race that no window could have.
class CarRaceDamagedValueTest : public CarRaceTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(CarRaceDamagedValueTest, IsReportedOnceAndTheWonRacesClaimPaysOnceAcrossAKill)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        RaceAtHome();
        Record().SetCurrentScore(Wins());
    });
    EarlierLaunch(
        [&] {
            OpenData();
            SetStoredMember(CarRaceDataManager::KEY_FOR_SAVE, GetParam().member, GetParam().value);
            const LogRecorder log;
            LaunchGame();
            GoHome();
            EXPECT_EQ(log.Count("CAR_RACE_SAVE_KEY is damaged"), 1);
            ASSERT_TRUE(CarRaceController::RaceStarted());
            ASSERT_TRUE(CarRaceController::PlayerHasWon());
            ClaimNotingTheCoins();
        },
        Ending::Kill);

    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(log.Count("is damaged"), 0);
    EXPECT_EQ(Prefs::GetInt("coins-after-claim"),
              Prefs::GetInt("coins-before-claim") + CoinsOfTier(Race().GetCastProperties(), 1));
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-after-claim"));
    EXPECT_EQ(Record().GetCurrentLevel(), 2);
    EXPECT_FALSE(CarRaceController::RaceStarted());
}

std::vector<DamagedMember> DamagedRaceValues()
{
    std::vector<DamagedMember> rows = DamagedMembers({"EventEndTime"}, {-1, -5});
    std::ranges::copy(DamagedMembers({"CachedDateSettings.activationDay", "CachedDateSettings.activationTimeHour",
                                      "CachedDateSettings.durationHours"},
                                     {std::numeric_limits<int>::max()}),
                      std::back_inserter(rows));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Members, CarRaceDamagedValueTest, testing::ValuesIn(DamagedRaceValues()), NameOfDamagedMember);

TEST_F(CarRaceTest, TheCountOfRacesStartedStopsAtTheLargestInt)
{
    EarlierLaunch([&] { LaunchAtHome(30); });
    OpenData();
    SetStoredMember(CarRaceDataManager::KEY_FOR_SAVE, "Attempt", std::numeric_limits<int>::max());
    RaceAtHome();
    EXPECT_EQ(Record().GetAttempt(), std::numeric_limits<int>::max());
}

TEST_F(CarRaceTest, TheBoosterPanelsFooterStartsAnOfferedRace)
{
    LaunchAtHome(30);
    ASSERT_TRUE(Record().GetWaitingStart());
    OpenBoosterPanel();
    std::vector<Ref<SceneObject>> badges;
    for (const auto& entrant : World::FindAll<RaceFooterPlayer>(Inactive::Include))
        badges.push_back(entrant->Owner()->Child(0));
    ASSERT_EQ(badges.size(), 5u);
    Tap("CarRaceFooterButton");
    // When the car has driven off, the badges pop in one after the other.
    RunUntil([&] { return badges.front()->LocalScale().x > 0; }, "the first badge");
    EXPECT_EQ(badges.back()->LocalScale().x, 0);
    RunSeconds(3);
    EXPECT_TRUE(CarRaceController::RaceStarted());
    EXPECT_EQ(Record().CarBots().size(), 4u);
    EXPECT_FLOAT_EQ(badges.back()->LocalScale().x, 1);
}

TEST_F(CarRaceTest, TheFooterShowsEachPlaceOnceAndKeepsBannersAwayOnlyWhileItShows)
{
    const auto footerBans = [] {
        return std::ranges::count_if(AdVisibilityBanManager::Bans(ZQAdType::Banner), [](const AdVisibilityBan& ban) {
            return ban.BanReason() == "Car Race BoosterPanel footer";
        });
    };
    RaceAtHome();
    EXPECT_EQ(footerBans(), 0);
    OpenBoosterPanel();
    EXPECT_EQ(footerBans(), 1);
    std::multiset<std::string> places;
    for (const auto& badge : World::FindAll<RaceFooterPlayer>())
    {
        for (const auto& label : badge->Owner()->GetAllInChildren<Ui::Label>())
        {
            if (label->Owner()->Name() == "EntrantPlace")
                places.insert(label->Text());
        }
    }
    EXPECT_EQ(places, (std::multiset<std::string>{"1", "2", "3", "4", "5"}));
    // The rivals' stored records carry the places the footer showed.
    std::set<int> ranks;
    for (const CarBot& rival : Record().CarBots())
        ranks.insert(rival.rank);
    EXPECT_EQ(ranks.size(), 4u);
    EXPECT_GE(*ranks.begin(), 1);
    EXPECT_LE(*ranks.rbegin(), 5);
    Tap("Close");
    Gone("BoosterPlayButton");
    EXPECT_EQ(footerBans(), 0);

    // A new week, not yet offered: no footer, and nothing kept from the screen.
    Race().DevelopmentReset();
    OpenBoosterPanel();
    EXPECT_FALSE(Shows("CarRaceFooterButton"));
    EXPECT_EQ(footerBans(), 0);
}

TEST_F(CarRaceTest, GivingUpALevelInARaceShowsThePrizeAtRisk)
{
    RaceAtHome();
    OpenNextLevel();
    Lose();
    Tap("Close");
    Until("WhatYouWillLose");
    const auto page = World::Find<CarRacePage>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->Owner()->ActiveSelf());

    // Three prizes stand in the row for few, a fourth moves them all to the row for many.
    RewardList& rewards =
        GameConfiguration::Get().carRaceProperties.As<CarRaceProperties>()->carRaceSettings.at(0).tierRewards;
    ASSERT_EQ(Record().GetCurrentLevel(), 1);
    const auto column = page->Owner()->Child(0);
    const auto rowOf = [&](std::string_view name) {
        for (const auto& row : column->Children())
        {
            if (row->Name() == name)
                return row;
        }
        throw std::runtime_error("no row " + std::string(name));
    };
    for (const auto& [count, shown, hidden] :
         {std::tuple(3, "FewRewards", "ManyRewards"), std::tuple(4, "ManyRewards", "FewRewards")})
    {
        SCOPED_TRACE(count);
        rewards.assign(count, BaseReward::Counted("coins", 10));
        page->Setup({});
        RunSeconds(0.1);
        EXPECT_TRUE(rowOf(shown)->ActiveSelf());
        EXPECT_FALSE(rowOf(hidden)->ActiveSelf());
        EXPECT_EQ(rowOf(shown)->Children().size(), static_cast<std::size_t>(count));
    }
}

TEST_F(CarRaceTest, GivingUpALevelWithNoRaceRunningPutsNoRaceInTheBox)
{
    LaunchAtHome(30);
    ASSERT_FALSE(CarRaceController::RaceStarted());
    EXPECT_FALSE(GiveUpBoxShowsTheRace());
}

TEST_F(CarRaceTest, AWonRaceKeepsItsWinForTheClaimWhateverLevelsFollow)
{
    RaceAtHome();
    for (int level = 0; level < Wins(); ++level)
        Hub().LevelWon.Invoke(true);
    ASSERT_TRUE(CarRaceController::PlayerHasWon());
    Hub().LevelWon.Invoke(true);
    EXPECT_EQ(Record().GetCurrentScore(), Wins());

    // Giving up a level puts nothing at risk any more, and takes nothing away.
    EXPECT_FALSE(GiveUpBoxShowsTheRace());
    GoHome();
    EXPECT_EQ(Record().GetCurrentScore(), Wins());
    Tap("CarRaceButton");
    Until("ClaimRace");
}

TEST_F(CarRaceTest, ThePlayersLaneSpeaksTheLanguageOfTheMoment)
{
    RaceAtHome();
    LocalizationController::ChangeLanguage(Language::German);
    Tap("CarRaceButton");
    Until("Du");
    EXPECT_FALSE(Shows("You"));
}

/// Every rival's steps are behind it: they all finish together.
void FinishTheRivals(CarRaceDataManager& record)
{
    for (CarBot& rival : record.CarBots())
    {
        for (TimelineStep& step : rival.Timeline)
            step.timeStamp = rival.Timeline.front().timeStamp;
    }
    CarRaceBotController::MarkSkippedSteps(record.CarBots());
}

TEST_F(CarRaceTest, WhenThePlayerAndTheRivalsAllStandAtTheFinishThePlayerWins)
{
    RaceAtHome();
    FinishTheRivals(Record());
    Record().SetCurrentScore(Wins());
    Race().Machine().LoadData(true);
    EXPECT_TRUE(Record().GetForceOpenCarRace());
    EXPECT_FALSE(Record().GetRaceLost());
    EXPECT_EQ(Race().HandlePopupToShow(), Race().GetMainPanel());
}

TEST_F(CarRaceTest, OfflineTheRivalsStayWhereTheLastOnlineRefreshLeftThemAndNobodyWins)
{
    RaceAtHome();
    FinishTheRivals(Record());
    const auto finished = [] {
        int count = 0;
        for (const CarBot& rival : Record().CarBots())
            count += rival.score >= Wins();
        return count;
    };
    const int rivals = static_cast<int>(Record().CarBots().size());
    Record().SetLastTimeBotsUpdated(Record().CarBots().front().Timeline.front().timeStamp - 1);
    Race().Machine().LoadData(false);
    EXPECT_EQ(finished(), 0);

    Race().Machine().LoadData(true);
    EXPECT_EQ(finished(), rivals);
    ASSERT_TRUE(Record().GetRaceLost());
    Record().SetRaceLost(false);
    Race().Machine().LoadData(false);
    EXPECT_EQ(finished(), rivals);
    EXPECT_FALSE(Record().GetRaceLost());
}

TEST_F(CarRaceTest, TheRivalWhoFinishedFirstWinsAndAFinishedRaceIsNotDecidedAgain)
{
    RaceAtHome();
    FinishTheRivals(Record());
    // The last rival reached the finish a minute before the others.
    for (TimelineStep& step : Record().CarBots().back().Timeline)
        step.timeStamp -= TimeSpan::FromMinutes(1).Ticks();
    Race().Machine().LoadData(true);
    ASSERT_TRUE(Race().Machine().CheckForWinner());
    EXPECT_EQ(Race().Machine().CheckForWinner()->GetData().botName, Record().CarBots().back().botName);

    Record().SetRaceLost(false);
    Record().SetIsCompleted(true);
    Race().Machine().LoadData(true);
    EXPECT_FALSE(Record().GetRaceLost());
}

TEST_F(CarRaceTest, ARivalsWinOffersTheSameTierAgain)
{
    RaceAtHome();
    FinishTheRivals(Record());
    Race().Machine().LoadData(true);
    ASSERT_TRUE(Record().GetRaceLost());
    Tap("CarRaceButton");
    Until("CarRaceContinue");
    Tap("CarRaceContinue");
    Until("CarRaceStart");
    EXPECT_EQ(Record().GetCurrentLevel(), 1);
    EXPECT_FALSE(Record().GetIsExpired());
    EXPECT_TRUE(Record().GetWaitingStart());
}

TEST_F(CarRaceTest, TheRacesCloseButtonComesBackWhenItsAnimationEndsEarly)
{
    RaceAtHome();
    // The player's car has a step to drive.
    Hub().LevelWon.Invoke(true);
    Tap("CarRaceButton");
    Until("CarRacePanel");
    const CarRaceViewMain& panel = *Race().GetMainPanel().As<CarRaceViewMain>();
    RunSeconds(0.6);
    ASSERT_FALSE(panel.CloseButton()->IsInteractable());
    // The panel's object goes off before the cars have arrived, which stops the race's routine.
    const auto main = panel.Owner();
    main->SetActive(false);
    RunFrames(2);
    main->SetActive(true);
    EXPECT_TRUE(panel.CloseButton()->IsInteractable());
}

TEST_F(CarRaceTest, ThePrizeTooltipShowsTheTiersRewardsUntilAPressOutsideIt)
{
    LaunchAtHome(30);
    Tap("CarRaceButton");
    Until("CarRaceStart");
    Tap("CarRacePrizeInfo");
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("The prize of this race"));
    TapAt({20, 20});
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("The prize of this race"));
}

}

}
