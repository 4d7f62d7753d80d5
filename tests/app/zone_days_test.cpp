#include "../challenges/tournament_test.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/multiple_daily_rewards.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "store/store_test.h"

// A flight across the date line while the game runs: Kiritimati's clock is 21 hours ahead of Los Angeles' in March.
// Flown west, no day or week turns back and nothing pays again, also once the day of the departure comes again; flown
// east, the day and the week turn at the new zone's midnight.

namespace Tumbletile
{
namespace
{

constexpr std::string_view East = "Pacific/Kiritimati";
constexpr std::string_view West = "America/Los_Angeles";

class ZoneDaysTest;

struct ZoneSubject
{
    std::string name;
    int level = 40;
    /// On Kiritimati's clock, 20 minutes after the midnight that turns the subject's day or week.
    DateTime afterTurnEast;
    /// On the clock of Los Angeles, two hours before it.
    DateTime beforeTurnWest;
    /// Before the launch, with the data open.
    std::function<void(DateTime now)> store = [](DateTime) {};
    /// Makes the progress of the day, or of the week.
    std::function<void(ZoneDaysTest&)> progress;
    /// Tries for what was paid already.
    std::function<void(ZoneDaysTest&)> again = [](ZoneDaysTest&) {};
    /// The progress and the goods that matter, as text.
    std::function<std::string()> held;
    /// Whether the day or the week after the one of the progress has begun.
    std::function<bool()> turned;
};

const std::vector<ZoneSubject>& ZoneSubjects();

class ZoneDaysTest : public StoreTest, public testing::WithParamInterface<int>
{
public:
    using StoreTest::TapIfShown;

    static const ZoneSubject& Subject() { return ZoneSubjects().at(GetParam()); }

    void LaunchIn(std::string_view zone, DateTime now)
    {
        Clock::SetTimeZone(zone);
        Options().now = now;
        LaunchPrepared(Subject().level, false, [&] { Subject().store(now); });
        Subject().progress(*this);
        GoHome();
    }

    /// Flies to the zone, and gives every challenge a gained focus, at which each looks at its dates again.
    void FlyTo(std::string_view zone)
    {
        Clock::SetTimeZone(zone);
        RunSeconds(2);
        SetFocus(false);
        SetFocus(true);
        RunSeconds(2);
        GoHome();
    }
};

TEST_P(ZoneDaysTest, FlownWestNoDayTurnsBackAndNothingPaysAgain)
{
    LaunchIn(East, Subject().afterTurnEast);
    const std::string held = Subject().held();
    FlyTo(West);
    EXPECT_EQ(Subject().held(), held) << "at once";
    Subject().again(*this);
    GoHome();
    EXPECT_EQ(Subject().held(), held) << "tried again";

    // The midnight that had turned the day before the flight comes again on the clock of Los Angeles.
    SetFocus(false);
    Skip(TimeSpan::FromHours(22).TotalSeconds());
    SetFocus(true);
    RunSeconds(2);
    GoHome();
    Subject().again(*this);
    GoHome();
    EXPECT_EQ(Subject().held(), held) << "once its midnight has come again";
}

TEST_P(ZoneDaysTest, FlownEastTheDayTurnsAtTheNewZonesMidnight)
{
    LaunchIn(West, Subject().beforeTurnWest);
    ASSERT_FALSE(Subject().turned());
    FlyTo(East);
    EXPECT_TRUE(Subject().turned());
}

INSTANTIATE_TEST_SUITE_P(Subjects, ZoneDaysTest, testing::Range(0, static_cast<int>(ZoneSubjects().size())),
                         [](const auto& info) { return ZoneSubjects().at(info.param).name; });

std::string Goods()
{
    const DataManager& hub = *DataManager::Get();
    return Format("coins {0} lives {1} powerup1 {2}", hub.GetInventoryAmountOf("coins"),
                  hub.GetInventoryAmountOf("lives"), hub.GetInventoryAmountOf("powerup1"));
}

const std::vector<ZoneSubject>& ZoneSubjects()
{
    // March 2026: Monday the 9th begins the weekly challenge's week, Friday the 6th the tournament's second window.
    static const std::vector<ZoneSubject> subjects = {
        {
            .name = "WeeklyChallenge",
            .level = 24,
            .afterTurnEast = DateTime(2026, 3, 9, 0, 20, 0),
            .beforeTurnWest = DateTime(2026, 3, 8, 22, 0, 0),
            .progress = [](ZoneDaysTest&) { WeeklyChallengeController::Get()->NotifyCollectableObtained(20, 0); },
            .held =
                [] {
                    const WeeklyChallengeDataManager& record = WeeklyChallengeController::Get()->Record();
                    return Format("week {0} tier {1} tokens {2} ", record.GetPreSavedWeekIndex(),
                                  record.GetCurrentChallengeRewardTier(), record.GetCurrentChallengeCollectables()) +
                           Goods();
                },
            .turned =
                [] {
                    return WeeklyChallengeController::Get()->Record().GetPreSavedWeekIndex() ==
                           DateTime(2026, 3, 9).WeekOfYear();
                },
        },
        {
            .name = "Tournament",
            .level = 26,
            .afterTurnEast = DateTime(2026, 3, 6, 0, 20, 0),
            .beforeTurnWest = DateTime(2026, 3, 5, 22, 0, 0),
            .progress = [](ZoneDaysTest&) { TournamentController::Get()->CollectStars(3); },
            .held =
                [] {
                    TournamentDataManager& record = TournamentController::Get()->Record();
                    return Format("window {0} score {1} joined {2} bots {3} ",
                                  TournamentController::Get()->FindCurrentActivePeriod(), record.GetTokensHeld(),
                                  record.GetLeaderBoardStartTime(), record.GetTournamentBots().size()) +
                           Goods();
                },
            .turned = [] { return TournamentController::Get()->FindCurrentActivePeriod() == "20260306"; },
        },
        {
            .name = "DailyGift",
            .afterTurnEast = DateTime(2026, 3, 10, 0, 20, 0),
            .beforeTurnWest = DateTime(2026, 3, 9, 22, 0, 0),
            // Yesterday's gift taken, on the second day of a streak.
            .store =
                [](DateTime now) {
                    const DateTime yesterday = now.Date().AddDays(-1).AddHours(10);
                    Prefs::SetString(DailyRewardDataManager::KEY_FOR_SAVE,
                                     Format(R"({{"LastTimeTokenCollected": {0}, "LastTimeShown": {1}, )"
                                            R"("CurrentDailyRewardsStreak": 1, "FirstTimeShowing": false}})",
                                            yesterday.Ticks(), now.Date().Ticks()));
                },
            .progress =
                [](ZoneDaysTest& test) {
                    test.Tap("DailyRewardButton");
                    test.Tap("ClaimDailyGift");
                    test.RunSeconds(1);
                },
            .again =
                [](ZoneDaysTest& test) {
                    if (test.TapIfShown("DailyRewardButton") && test.TapIfShown("ClaimDailyGift"))
                        test.RunSeconds(1);
                },
            .held =
                [] {
                    const DailyRewardDataManager& record = DailyRewardController::Get()->Record();
                    return Format("rows {0} claimed {1} streak {2} ",
                                  Prefs::GetInt(MultipleDailyRewards::MultipleDailyRewardsSaveKey),
                                  record.GetRewardClaimedToday(), record.GetCurrentDailyRewardStreak()) +
                           Goods();
                },
            .turned = [] { return Prefs::GetInt(MultipleDailyRewards::MultipleDailyRewardsSaveKey) == 0; },
        },
    };
    return subjects;
}

}
}
