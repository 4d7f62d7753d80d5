/*
 * Checks both kinds of winning streak, from the counting rule and its stored record to the panels,
 * banner and page that show it. With tiers, a win first passes the hidden ones, then counts
 * towards a tier, and a completed tier starts a timed reward that shields it from a loss. The
 * plain streak is a single number up to 3 that a loss clears at once. Most popup tests build their
 * view, change the streak, queue the activation popup and then run the popup queue, in that order.
 */
#include "hub_fixture.h"

#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/canvases.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "metagame/timers/base_timer_controller.h"
#include "scenes/streak/streak_item_views.h"
#include "scenes/streak/streak_templates.h"
#include "scenes/streak/winning_streak_level_view.h"
#include "scenes/streak/winning_streak_page.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

namespace
{

using testing::ElementsAre;

/// The pictures that show under an object, in the order of the hierarchy.
std::vector<std::string> SpritesUnder(const SceneObject& root)
{
    // Images without a picture are skipped, so that front() gives the first picture that is set.
    std::vector<std::string> names;
    for (const auto& image : root.GetAllInChildren<Ui::Image>())
        if (image->GetSprite())
            names.push_back(image->GetSprite().Name());
    return names;
}

/// The amounts shown by the item views under an object.
std::vector<std::string> AmountsUnder(const SceneObject& root)
{
    std::vector<std::string> amounts;
    for (const auto& item : root.GetAllInChildren<ItemAmountIconStreakView>())
        amounts.push_back(item->Owner()->GetInChildren<Ui::Label>()->Text());
    return amounts;
}

/// A popup queued behind the streak's, which notes whether it has shown.
struct LaterPopup : Tracked, IPopup, IPopupHandler
{
    void Show() override { shown = true; }
    SequencePriority GetSequencePriority() const override { return SequencePriority::AfterChest; }
    int Priority() const override { return 0; }
    // The handler hands out itself, so one object is both the queue's entry and the popup that is
    // shown.
    Ref<IPopup> HandlePopupToShow() override { return this; }
    bool shown = false;
};

/// The shipped tiers need 3, 4 and 5 wins, after 2 hidden ones, and each grants 15 minutes.
class TierStreakTest : public HubTest
{
protected:
    TierStreakTest() { StartAt(20); }

    WinningStreakController& Streak() const { return hub->GetWinningStreakController(); }
    // Dereferences the tier behaviour, so it can be used only where the controller has one.
    WinningStreakTierAndTimeBehaviour& Rule() const { return *Streak().TierBehaviour(); }

    // Raises the streak directly, with no level played.
    void Win(int levels) const
    {
        for (int level = 0; level < levels; ++level)
            Streak().IncreaseStreak();
    }

    // An hour outlasts even three rewards of 15 minutes put end to end. The frames run afterwards
    // give the timer its updates, in which it notices that the time is up.
    void LetTheRewardRunOut()
    {
        Skip(3600);
        RunSeconds(1.5);
    }

    /// Streak, counted wins and completed tiers.
    std::tuple<int, int, int> State() const
    {
        return {Streak().CurrentWinningStreak(), Rule().GetCurrentLevelProgress(), Rule().GetTierCompleted()};
    }

    // The task is done when the queue has been worked through, so a test must keep it and run
    // frames until then.
    static Task<> RunPopups()
    {
        return PopupManager::Instance().InitialisePopupOrder(true, RewardsScreenOrigin::Results);
    }

    Ui::Node canvas = Kit::Canvas("Popups", Kit::Layer::Popups);
};

TEST_F(TierStreakTest, ATierOutlastsALossOnlyWhileItsRewardRuns)
{
    // Two hidden wins and three counted ones complete the first tier. The sixth is the first of
    // four for the second tier, so progress is 1.
    Win(2 + 3 + 1);
    EXPECT_EQ(Prefs::GetString("winning-streak-data"),
              R"({"currentWinningStreak":1,"currentLevelProgress":1,"tierCompleted":1,"activationPopupShowed":false})");
    EXPECT_EQ(Streak().GetStreakCollectables(20).size(), 2u);
    // While the reward runs, a loss costs the counted win but leaves the streak and the tier.
    Streak().ResetStreak();
    EXPECT_EQ(State(), std::tuple(1, 0, 1));

    LetTheRewardRunOut();
    // The end of the reward drops the streak to 0, yet the completed tier stays on record until
    // the next loss.
    EXPECT_EQ(State(), std::tuple(0, 0, 1));
    EXPECT_TRUE(Streak().GetStreakCollectables(20).empty());
    Streak().ResetStreak();
    EXPECT_EQ(State(), std::tuple(0, 0, 0));
}

TEST_F(TierStreakTest, StartsOverWhenTheLastRewardEnds)
{
    // 14 wins complete all three tiers. The fifteenth has no tier left to count towards, so
    // progress stays 0 and the bar stays full.
    Win(2 + 3 + 4 + 5 + 1);
    EXPECT_EQ(State(), std::tuple(3, 0, 3));
    EXPECT_EQ(Streak().CurrentFillBarProgress(), 1);
    LetTheRewardRunOut();
    EXPECT_EQ(State(), std::tuple(0, 0, 0));
}

TEST_F(TierStreakTest, ALoadKeepsTiersButNoCountedWinsAndNoImpossibleValues)
{
    // Seven wins leave two counted towards the second tier. The load sets these back to 0 and
    // keeps the first tier.
    Win(2 + 3 + 2);
    Streak().Load();
    EXPECT_EQ(State(), std::tuple(1, 0, 1));
    // 99 is held to the 3 tiers that exist, and the streak follows from it although the record has
    // no such field.
    Prefs::SetString("winning-streak-data", R"({"tierCompleted":99})");
    Streak().Load();
    EXPECT_EQ(State(), std::tuple(3, 0, 3));
    EXPECT_EQ(Streak().GetAmountByStreak(1, CollectablesManager::CollectablesDatabase()->gemCollectable), 0);
    EXPECT_GT(log.Count("not in the database. name: gem"), 0);
}

TEST_F(TierStreakTest, ALaunchWhileARewardRunsCountsTheNextWinAtOnce)
{
    Win(2 + 3 + 2);
    // The old hub has to be gone before the new one is created, which then has just the stored
    // record to go by.
    hub->Owner()->DestroyNow();
    CreateHub();
    EXPECT_EQ(State(), std::tuple(1, 0, 1));
    // The two hidden wins are not asked for again while a reward runs, so this win counts straight
    // away.
    Win(1);
    EXPECT_EQ(State(), std::tuple(1, 1, 1));
}

TEST_F(TierStreakTest, ThePanelAnnouncesItOnceAndTheBannerFromThenOn)
{
    Instantiate(BuildWinningStreakTierActivationPanel, canvas);
    Instantiate(BuildWinningStreakTopBanner, canvas)->Initialize();
    RunFrames(2);
    // These pass the hidden wins, so the first tier's goal of 3 can now be announced.
    Win(2);
    DuriRadiDurozavEventsManager::Get()->AddWinningStreakActivationPopupToQueue();
    const Task<> first = RunPopups();
    Until("Win 3 levels in a row to start every level with boosters!");
    Tap("Close");
    RunUntil([&] { return first.IsDone(); });
    // With nothing queued the task is done at once, without a frame run.
    EXPECT_TRUE(RunPopups().IsDone());

    // The panel has been shown before, so the same request now brings up the banner, which leaves
    // without a tap.
    DuriRadiDurozavEventsManager::Get()->AddWinningStreakActivationPopupToQueue();
    const Task<> second = RunPopups();
    Until("StreakIsStarting");
    RunUntil([&] { return second.IsDone(); });
    EXPECT_FALSE(Shows("StreakIsStarting"));
}

TEST_F(TierStreakTest, TheBannerFillsTheTierThatWasJustCompleted)
{
    const auto banner = Instantiate(BuildWinningStreakTopBanner, canvas);
    banner->Initialize();
    RunFrames(2);
    // With no win counted there is nothing to animate, so the task comes back already done.
    EXPECT_TRUE(banner->AnimateWinningStreakInProgressBanner().IsDone());

    Win(2 + 3);
    const Task<> completing = banner->AnimateWinningStreakInProgressBanner();
    // The tier is complete and progress is back at 0, but the banner still has to show the old
    // goal, not 0/4.
    Until("3/3");
    RunUntil([&] { return completing.IsDone(); });

    Win(1);
    const Task<> skipped = banner->AnimateWinningStreakInProgressBanner();
    Until("1/4");
    // A tap anywhere cuts the wait short: the banner must be gone within 0.6 seconds.
    TapAt({100, 100});
    RunUntil([&] { return skipped.IsDone(); }, "the banner to leave", 0.6);

    // Once the second of the three tiers is done, the banner speaks of the last.
    Win(3);
    const Task<> second = banner->AnimateWinningStreakInProgressBanner();
    Until("4/4");
    EXPECT_TRUE(Shows("STREAK GIFT"));
    RunUntil([&] { return second.IsDone(); });
    Win(1);
    const Task<> last = banner->AnimateWinningStreakInProgressBanner();
    Until("1/5");
    EXPECT_TRUE(Shows("ULTIMATE STREAK"));
    RunUntil([&] { return last.IsDone(); });
}

TEST_F(TierStreakTest, ThePlayButtonOfTheActivationPanelGoesToTheLevelPastTheRestOfTheQueue)
{
    Instantiate(BuildWinningStreakTierActivationPanel, canvas);
    RunFrames(2);
    LaterPopup later;
    // Queued before the streak's popup, but its sequence priority puts it after.
    later.SendMyselfToPopup();
    Win(2);
    DuriRadiDurozavEventsManager::Get()->AddWinningStreakActivationPopupToQueue();
    const Task<> popups = RunPopups();
    // Leaves for the boosters screen, so the rest of the queue must not show on top of it.
    Tap("StreakPlay");
    RunSeconds(1);
    EXPECT_EQ(view.screen, "boosters");
    EXPECT_FALSE(later.shown);
    // Leaving through the play button also counts as having seen the panel.
    EXPECT_TRUE(Rule().GetActivationPopupAlreadyShown());
}

TEST_F(TierStreakTest, ThePageAndTheInformationPanelShowTheTierAtStake)
{
    // The first tier's reward runs, and two wins count towards the second.
    Win(2 + 3 + 2);
    const auto page = Instantiate(BuildWinningStreakPage, canvas.Child().Dock(Ui::Edge::Top, 300));
    ASSERT_TRUE(page->CanBeShown());
    page->Setup({});
    // The crown comes first in the hierarchy, so the order of the page's children matters here.
    EXPECT_EQ(SpritesUnder(*page->Owner()).front(), "icons/crown");
    EXPECT_THAT(AmountsUnder(*page->Owner()), ElementsAre("1", "2"));

    Instantiate(BuildWinningStreakTierInfoPanel, canvas);
    DuriRadiDurozavEventsManager::Get()->OpenWinningStreakInfoPopup();
    Until("2/4");
    std::vector<std::string> crowns;
    for (const auto& tier : World::FindAll<WinningStreakLevelViewDynamic>())
        crowns.push_back(SpritesUnder(*tier->Owner()).front());
    // The order in which the world finds the views is left open, so the crowns are compared
    // without regard to it.
    EXPECT_THAT(crowns, testing::UnorderedElementsAre(Rule().GetCrownSpriteBack(2).Name(),
                                                      Rule().GetCrownSpriteBack(1).Name()));

    Rule().StreakTimer()->IncreaseCurrentTimer(TimeSpan::FromHours(1));
    // The 15 minutes of the tier have lost a few seconds, so with the hour added 1h 14m is shown.
    Until("1h 14m");
    Rule().StreakTimer()->IncreaseCurrentTimer(TimeSpan::FromDays(1));
    // With a day added, days and hours are shown and the minutes are dropped.
    Until("1d 1h");
}

TEST_F(TierStreakTest, TheInformationPanelShowsProgressAndRewardTime)
{
    Instantiate(BuildWinningStreakTierInfoPanel, canvas);
    Win(2 + 3 + 2);
    DuriRadiDurozavEventsManager::Get()->OpenWinningStreakInfoPopup();
    Until("2/4");
    // The reward began with the win that completed the tier, so about three of its 900 seconds
    // have run by now.
    Until("14m 57s");
    Tap("Close");
    Gone("2/4");

    // Two wins complete the second tier from 2/4, and five more complete the last.
    Win(2 + 5);
    DuriRadiDurozavEventsManager::Get()->OpenWinningStreakInfoPopup();
    Until("ULTIMATE STREAK");
}

TEST_F(AdHubTest, WonLevelsFromTheUnlockCountAndGivingUpEndsTheStreak)
{
    StartAt(11);
    std::vector<int> streaks;
    for (int level = 11; level <= 13; ++level)
    {
        BeginLevel();
        WinLevel();
        streaks.push_back(hub->GetCurrentWinningStreak());
    }
    // The win on level 11 does not count; those on 12 and 13 do.
    EXPECT_EQ(streaks, (std::vector{0, 1, 2}));

    BeginLevel();
    // Declining the offer that follows the loss gives up the level, and that is what ends the
    // streak.
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    view.Decline();
    EXPECT_EQ(hub->GetCurrentWinningStreak(), 0);
    // The plain streak stores its one number and none of the tier fields.
    EXPECT_EQ(Prefs::GetString("winning-streak-data"), R"({"currentWinningStreak":0})");
}

TEST_F(AdHubTest, AStreakKindWithNothingToPlaceGetsNoTiles)
{
    StartAt(20);
    const auto startingAmounts = [&] {
        std::vector<int> amounts;
        for (const CollectableData& collectable : hub->DebugGetStartingCollectables())
            amounts.push_back(collectable.startingAmount);
        return amounts;
    };
    BeginLevel();
    const std::vector<int> atStreak0 = startingAmounts();
    WinLevel();
    BeginLevel();
    // One win adds two kinds of collectable. At streak 0 these must be left out altogether, not
    // listed with an amount of 0.
    EXPECT_EQ(startingAmounts().size(), atStreak0.size() + 2);
    for (const int amount : atStreak0)
        EXPECT_GE(amount, 1);
}

TEST_F(AdHubTest, ThePlainStreakStopsAtItsMaximumAndIsLostAtOnce)
{
    StartAt(20);
    WinningStreakController& streak = hub->GetWinningStreakController();
    const auto canvas = Kit::Canvas("Popups", Kit::Layer::Popups);
    const auto page = Instantiate(BuildWinningStreakPage, canvas.Child().Dock(Ui::Edge::Top, 300));
    EXPECT_FALSE(page->CanBeShown());
    // The fourth win leaves the streak at its maximum of 3.
    for (const int expected : {1, 2, 3, 3})
        EXPECT_EQ(streak.IncreaseStreak(), expected);
    EXPECT_EQ(Prefs::GetString("winning-streak-data"), R"({"currentWinningStreak":3})");
    EXPECT_EQ(streak.GetStreakCollectables(20).at(1).AmountToInstantiate, 3);
    EXPECT_TRUE(page->CanBeShown());
    page->Setup({});

    streak.ResetStreak();
    // Had the loss left anything of the streak, this win would return more than 1.
    EXPECT_EQ(streak.IncreaseStreak(), 1);
    // The level decides as well as the streak: level 11 gets nothing although a streak is running.
    EXPECT_TRUE(streak.GetStreakCollectables(11).empty());
    EXPECT_EQ(streak.GetStreakCollectables(12).size(), 2u);

    Instantiate(BuildWinningStreakPanel, canvas)->Show();
    Tap("Continue");
    Gone("Continue");
}

TEST_F(AdHubTest, ThePlainPanelLightsTheLevelsReached)
{
    StartAt(20);
    WinningStreakController& streak = hub->GetWinningStreakController();
    const auto canvas = Kit::Canvas("Popups", Kit::Layer::Popups);
    const auto panel = Instantiate(BuildWinningStreakPanel, canvas);
    streak.IncreaseStreak();
    streak.IncreaseStreak();
    DuriRadiDurozavEventsManager::Get()->AddWinningStreakActivationPopupToQueue();
    const Task<> popups = PopupManager::Instance().InitialisePopupOrder(true, RewardsScreenOrigin::Results);
    Until("Continue");
    // Showing the panel completes the tutorial step, with no tap needed.
    EXPECT_TRUE(streak.StreakInfoTutorialStep()->isTutorialComplete);

    // A level is noted as a pair: whether its own image is on, and the alpha of its first child.
    std::vector<std::pair<bool, float>> levels;
    for (const auto& level : panel->Owner()->GetAllInChildren<WinningStreakLevelView>())
        levels.emplace_back(level->Owner()->Get<Ui::Image>()->Enabled(),
                            level->Owner()->Child(0)->Get<Ui::CanvasGroup>()->Alpha());
    // A streak of 2 lights the first two of three levels and leaves the third dimmed at 0.7.
    EXPECT_THAT(levels, ElementsAre(std::pair(true, 1.0f), std::pair(true, 1.0f), std::pair(false, 0.7f)));
    const auto images = panel->Owner()->GetAllInChildren<Ui::Image>();
    EXPECT_TRUE(std::ranges::any_of(images, [](const auto& image) {
        // Two wins of three fill the bar to 0.667, compared with a tolerance because it is a
        // float.
        return std::abs(image->FillAmount() - 2.0f / 3) < 1e-4f;
    })) << "a bar two thirds full";

    const auto page = Instantiate(BuildWinningStreakPage, canvas.Child().Dock(Ui::Edge::Top, 300));
    page->Setup({});
    EXPECT_EQ(SpritesUnder(*page->Owner()).front(), "icons/crown_silver");
    EXPECT_THAT(AmountsUnder(*page->Owner()), ElementsAre("1", "2"));
}

}

}
