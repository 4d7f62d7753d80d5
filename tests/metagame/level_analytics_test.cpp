/*
 * Follows the level events from the hub to what the analytics backend receives, with analytics
 * running before the level or started after it. The order of these starts decides which values are
 * fixed early and which are read when the event is sent.
 */
#include "hub_fixture.h"

#include "analytics/api/analytics.h"
#include "app/wiring/analytics.h"
#include "app_core/events/event_manager.h"
#include "metagame/goods/game_inventory_item.h"
#include "runtime/format.h"
#include "support/game_journals.h"

namespace Tumbletile
{

namespace
{

std::string TextOf(const Json& value)
{
    // ToString would put quotes around a string, so strings are unwrapped and numbers printed, and
    // both compare with plain text.
    return value.IsString() ? value.AsString() : value.ToString();
}

TEST_F(HubTest, ALossAndGivingUpEachReportAnEndWithTheValuesOfTheirMoment)
{
    StartBackend();
    StartDefaultFrameworks();
    StartAnalytics();
    RunUntil(Analytics::IsReady);
    std::vector<int> scores;
    std::vector<std::size_t> roundsAtEachEnd;
    EventManager::Instance().GameRoundFinished.Add([&](const std::string&, int score) { scores.push_back(score); });
    // Notes how many rounds had finished when each end was raised. The result {1, 2} shows that a
    // round's score comes before its end, both times.
    EventManager::Instance().GameEnded.Add([&] { roundsAtEachEnd.push_back(scores.size()); });

    StartAt(12);
    GameInventoryItem::WithKey("booster1")->SetActive(true);
    const std::pair<const char*, int> powerUps[] = {{"powerup1", 7}, {"powerup2", 5}, {"powerup3", 3}, {"freeze", 2}};
    for (const auto& [key, amount] : powerUps)
        SetAmount(key, amount);
    BeginLevel();
    hub->UsePowerUp2();
    // The loss alone sends the first end with five lives; declining the revive takes the life and
    // sends the second with four.
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    view.Decline();
    RunSeconds(1);

    // The crash reporter tells which level was open, in both numberings.
    EXPECT_EQ(CrashReports("key", "global_level_index"), std::vector<std::string>{"12"});
    EXPECT_EQ(CrashReports("key", "ref_level_index"), std::vector<std::string>{"11"});

    const Json start = SentEvents("zq_level_start").at(0);
    EXPECT_EQ(TextOf(start["level_index"]), "12");
    EXPECT_EQ(TextOf(start["booster1_remaining"]), "2");

    const auto ends = SentEvents("zq_level_end");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(TextOf(ends[0]["end_reason"]), "failed_bar");
    EXPECT_EQ(TextOf(ends[0]["lives_remaining"]), "5");
    EXPECT_EQ(TextOf(ends[1]["end_reason"]), "quit");
    EXPECT_EQ(TextOf(ends[1]["lives_remaining"]), "4");
    EXPECT_EQ(TextOf(ends[1]["power_up_2_used"]), "1");
    // The events number power-ups from 1 and the array from 0, hence index + 1.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(TextOf(ends[1][Format("power_up_{0}_remaining", index + 1)]), ToText(Amount(powerUps[index].first)))
            << powerUps[index].first;
    EXPECT_EQ(scores, (std::vector{-1, -1}));
    EXPECT_EQ(roundsAtEachEnd, (std::vector<std::size_t>{1, 2}));
}

}

TEST_F(HubTest, ALevelReportedLateReadsTheLivesOfWhenItIsSent)
{
    StartBackend();
    StartDefaultFrameworks();
    // The whole level is played before analytics starts, so its events have to wait for it.
    StartAt(12);
    BeginLevel();
    hub->PauseGame();
    view.Decline();

    StartAnalytics();
    RunUntil(Analytics::IsReady);
    RunSeconds(1);
    // The start was prepared with five lives, and the quit fixed its count as the life was being taken.
    EXPECT_EQ(TextOf(SentEvents("zq_level_start").at(0)["lives_remaining"]), "4");
    EXPECT_EQ(TextOf(SentEvents("zq_level_end").at(0)["lives_remaining"]), "4");
}

}
