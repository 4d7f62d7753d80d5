/*
 * Plays levels to a loss or a win and checks what follows: the revive offers and their prices, the
 * videos, the failed panel, the bank of lives, the results and the goal banner. Most tests launch
 * a saved player at level 30, drive the game by tapping named controls, and compare the screen
 * with the state kept by the hub. A timeout is forced by cutting the timer of a running level,
 * after which closing the offers leads to the failed panel. The last two tests work on the goal
 * rules and the banner directly, with no results on the screen.
 */
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/inspect.h"
#include "home_test.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/format.h"
#include "scenes/interfaces/home_animations.h"
#include "scenes/results/a_results_panel.h"
#include "scenes/results/goal_reached_behaviours.h"
#include "scenes/results/goal_reached_letters_controller.h"
#include "scenes/results/goal_reached_sfx.h"

namespace Tumbletile
{
namespace
{

class LevelEnd : public HomeTest
{
protected:
    static bool MusicIsHeard()
    {
        // Music is taken to be a looping source that is playing at a volume above zero, so a
        // source that runs muted does not count.
        return std::ranges::any_of(World::FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->Loop() && source->IsPlaying() && source->Volume() > 0;
        });
    }

    void RunOutOfTime()
    {
        // Plays on until a timer runs, so this can be called from the home screen, from the
        // results or after a retry as well as inside a level. The timer must run before it can be
        // cut.
        PlayUntil([] { return Hub().TimerIsRunning(); }, "a running level");
        Hub().DecreaseTimer(10'000);
        Until("Time is up!");
    }

    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
};

TEST_F(LevelEnd, EachTimeOutMakesTheNextReviveDearerButAFullBarDoesNot)
{
    LaunchAtHome(30);
    SetAmount("coins", 1000);
    // The price climbs by 50 with each timeout and stops at 200. The four revives cost 650 and
    // leave 350 of the 1000 coins.
    for (const int price : {100, 150, 200, 200})
    {
        const int before = Coins();
        RunOutOfTime();
        Tap("ReviveCoins");
        EXPECT_EQ(before - Coins(), price);
        Gone("RevivePanel");
    }

    Lose();
    Tap("Close");
    Tap("ReviveCoins");
    Gone("RevivePanel");
    // The revive from a full bar costs 100, the starting price, although four timeouts came before
    // it: 350 - 100 = 250. The two kinds of loss are priced apart.
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Hub().CurrentLevelRuntimeData()->noMoreMovesRevivesUsedAfterStep1, 1);
}

TEST_F(LevelEnd, OnlyTheFirstVideoIsExplainedAndLeavingOneEarlyRevivesNobody)
{
    LaunchAtHome(30);
    RunOutOfTime();
    Tap("ReviveVideo");
    // The explanation has to be confirmed before the first video. The second time the test goes
    // straight from the offer to the ad, which works only if no message comes between.
    Tap("MessageConfirm");
    Tap("CloseAd");
    // Leaves time for a mistaken revive to start the timer again.
    RunSeconds(5);
    EXPECT_FALSE(Hub().TimerIsRunning());

    Tap("ReviveVideo");
    Tap("FinishAd");
    RunUntil([] { return Hub().TimerIsRunning(); });
    // The video that was closed early is not counted, so the total is 1 after two openings.
    EXPECT_EQ(Hub().CurrentLevelRuntimeData()->timeIsUpRevivesCountUsingRewardedVideo, 1);
}

TEST_F(LevelEnd, TheAdEditionOffersOneVideoInEachAttempt)
{
    // The edition is chosen before the launch, since the options are those the game starts with.
    Options().launch.config = GameConfig::Ad;
    LaunchAtHome(30);
    RunOutOfTime();
    // In this edition the first timeout offers the video without coins; once the video is used,
    // the next timeout in the same attempt offers coins without a video.
    EXPECT_FALSE(Shows("ReviveCoins"));
    Tap("ReviveVideo");
    Tap("FinishAd");

    RunOutOfTime();
    EXPECT_TRUE(Shows("ReviveCoins") && !Shows("ReviveVideo"));
    Tap("ReviveCoins");
    Play(1);

    // The next level may open at the same attempt number as this one did, and is a new attempt all the same.
    RunOutOfTime();
    EXPECT_TRUE(Shows("ReviveVideo"));
    Tap("ReviveVideo");
    Tap("FinishAd");
    RunOutOfTime();
    // A retry of the same level also starts a new attempt, so the used video is on offer again at
    // the next timeout.
    Tap("Retry");
    Gone("RevivePanel");
    RunOutOfTime();
    EXPECT_TRUE(Shows("ReviveVideo"));
}

TEST_F(LevelEnd, WithoutAMediumRectangleTheResultsStillLetThePlayerGoOnAndAnnounceThemselves)
{
    SetDevice("ads_never_ready", "true");
    LaunchAtHome(30);
    int announced = 0;
    // Added after the launch, since the manager is fetched from the running game. Each results
    // screen should raise the event once, so two wins give 2.
    DuriRadiDurozavEventsManager::Get()->OnResultsOpenBeforeAnimationsEvent.Add([&] { ++announced; });
    Play(2);
    EXPECT_EQ(Hub().GlobalLevelIndex(), 32);
    PlayUntil([&] { return announced == 2; }, "the second results");
    // Time for a repeated announcement of the same results to show up.
    RunSeconds(5);
    EXPECT_EQ(announced, 2);
}

TEST_F(LevelEnd, TheResultsMusicFollowsTheSettingFromTheLaunchOn)
{
    for (const bool musicOn : {true, false})
    {
        SCOPED_TRACE(musicOn);
        // Each round is a launch of its own, with the setting stored before the game starts, so
        // the music must follow the saved value without any toggle being touched.
        EarlierLaunch([&] {
            OpenData();
            Prefs::SetInt(UserData::Data::GameDataCacheKey, 30);
            Prefs::SetInt("PP_Settings_Music", musicOn ? 1 : 0);
            LaunchGame();
            GoHome();
            Play(1);
            // With music off, the wait must run its full five seconds without hearing any; with
            // music on, it ends as soon as a source is heard.
            EXPECT_EQ(TryRunUntil(MusicIsHeard, 5), musicOn);
        });
    }
}

TEST_F(LevelEnd, WithoutALifeTheBankFillsUpAndThePlayerTriesAgain)
{
    LaunchAtHome(30);
    // With a single life, the coming loss leaves none, and Retry has to lead to the panel for
    // being out of lives.
    SetAmount("lives", 1);
    LivesBankController::Get()->GiveLivesToBank(std::vector<ReceivedLifeInfo>(6, {"Ada", 1}), true);
    // Read back from the bank rather than assumed to be the six given, so the check below holds
    // whatever the bank held or accepted.
    const int banked = LivesBankController::Get()->HeldCount();
    RunOutOfTime();
    // The number of offers between the timeout and the failed panel is not fixed here, so they are
    // closed one at a time until it shows.
    while (!Shows("LevelFailedPanel"))
    {
        Tap("Close");
        RunSeconds(1);
    }
    RunSeconds(1);
    EXPECT_TRUE(Shows("You lost a life") && !Shows("You have unlimited lives!"));
    EXPECT_TRUE(Shows("MrecAd"));
    Tap("Retry");
    Until("Out of lives!");
    // The remaining time is read apart from the label, and the label may show one second more:
    // with 12 seconds read, both "12s" and "13s" pass.
    const TimeSpan untilNext = Hub().LivesTimer()->TimeRemaining();
    EXPECT_TRUE(Shows(Format("{0}m {1}s", untilNext.Minutes(), untilNext.Seconds())) ||
                Shows(Format("{0}m {1}s", untilNext.Minutes(), untilNext.Seconds() + 1)))
        << "the next life's countdown in minutes and seconds";
    Tap("UseFreeLives");
    // The bank gives only what fills the bar from 0 to 5 and keeps the rest, so six banked lives
    // would leave one.
    EXPECT_EQ(Hub().LivesCount(), 5);
    EXPECT_EQ(LivesBankController::Get()->HeldCount(), banked - 5);

    Tap("Retry");
    RunUntil([] { return Hub().LevelIsActive(); });
}

/// Where the topmost object of that name lies on the screen, covered or not.
Rect SeenAt(const std::string& name)
{
    const std::vector<Ui::VisibleItem> items = Ui::ListVisible();
    // The list is searched from its end, so of several items with the same name the last one is
    // taken.
    const auto item = std::ranges::find(items | std::views::reverse, name, &Ui::VisibleItem::name);
    EXPECT_NE(item, items.rend()) << name << " does not show";
    // A failed expectation does not stop the test, so an empty rectangle is returned instead of
    // dereferencing the end of the list.
    return item != items.rend() ? item->rect : Rect{};
}

TEST_F(LevelEnd, TheCoinsOverADialogHideTheHomeScreensCounterAndLeaveTheLevelsTimer)
{
    LaunchAtHome(30);
    SetAmount("lives", 2);
    const Rect counter = SeenAt("MoreCoins");
    Tap("MoreLives");
    Until("LivesPanel");
    RunSeconds(1);
    const Rect coins = SeenAt("DialogCoins");
    // Both corners inside mean the whole counter is covered. One unit is taken off the far corner
    // so that a dialog counter ending exactly there still passes.
    EXPECT_TRUE(coins.Contains(counter.Min()) && coins.Contains(counter.Max() - Vector2{1, 1}));
    Tap("Close");
    Gone("LivesPanel");

    RunOutOfTime();
    // The revive panel is already up after the timeout, so its loop normally taps nothing; for the
    // failed panel the loop closes the offers in between.
    for (const std::string dialog : {"RevivePanel", "LevelFailedPanel"})
    {
        while (!Shows(dialog))
        {
            Tap("Close");
            RunSeconds(1);
        }
        EXPECT_FALSE(SeenAt("DialogCoins").Overlaps(SeenAt("Timer"))) << dialog;
    }
}

TEST_F(LevelEnd, ClosingTheLevelFailedPanelLeadsHome)
{
    LaunchAtHome(30);
    RunOutOfTime();
    while (!Shows("LevelFailedPanel"))
    {
        Tap("Close");
        RunSeconds(1);
    }
    Tap("Close");
    // The failed panel goes away on the way home, so the test waits for the home screen to be idle
    // before looking for leftovers.
    RunUntil([] { return Home().IsIdle(); }, "the home screen");
    RunSeconds(1);
    EXPECT_FALSE(Shows("LevelFailedPanel"));
    EXPECT_FALSE(Shows("MrecAd"));
}

TEST_F(LevelEnd, CoinsCanBeBoughtOnTheResultsAlthoughTheStorePageIsHidden)
{
    LaunchAtHome(3);
    Play(1);
    PlayUntil([this] { return Shows("Level 4"); }, "the results");
    Tap("ResultsCoins");
    Tap("Buy_beginner");
    Tap("SheetBuy");
    Tap("PurchaseOk");
    Gone("CompactStore");
    EXPECT_GT(Coins(), 500);
    // The counter must come to show the same balance as the inventory, not merely change.
    Until(std::to_string(Coins()));
    Tap("Continue");
    Gone("ResultsCoins");
}

TEST_F(LevelEnd, AFailingChallengeNeverHoldsThePlayerOnTheResults)
{
    struct Broken : Component, IHomeAutoRewardAnimation
    {
        // With no `co_return` or `co_await` this is an ordinary function, so the exception leaves
        // the call itself and not a returned task. The caller has to survive it before it has
        // anything to await.
        Task<> AutoAnimateReward() override { throw Exception("broken"); }
    };
    LaunchAtHome(30);
    const Template<Broken> broken = [](Ref<SceneObject> parent) {
        return SceneObject::Create("Broken", parent)->Add<Broken>();
    };
    DuriRadiDurozavView::Get()->AddButtonToResults(broken, ChallengeResultsButtonPlacement::Left);

    Play(2);

    // Two wins from 30 give 32, which is reached only if the throwing button did not stop the way
    // on from the results.
    EXPECT_EQ(Hub().GlobalLevelIndex(), 32);
}

TEST_F(LevelEnd, TheGoalReachedRulesWeighTheRemoteSwitchTheRevivesAndTheAttempt)
{
    LaunchAtHome(30);
    PlayUntil([] { return Hub().TimerIsRunning(); }, "a running level");
    LevelRuntimeData& level = *Hub().CurrentLevelRuntimeData();
    LevelAttemptData& attempts = Hub().GetLevelAttemptData();
    const auto oneAttempt = Assets::Create<GoalReachedOneAttemptZeroRevivesBehaviour>("test/one_attempt");
    const auto everyRun = Assets::Create<GoalReachedOnEveryRunButNotFirstTryBehaviour>("test/every_run");
    EXPECT_TRUE(oneAttempt->ShouldShowFirstTry());
    EXPECT_FALSE(everyRun->ShouldShowFirstTry());

    // The first behaviour needs the switch on, no revive of either kind and the first attempt;
    // each of the last three rows breaks just one of the latter. The second needs only the switch
    // in these cases, so it still shows there.
    const struct
    {
        bool isSwitchedOn;
        int timeRevives;
        int movesRevives;
        int attempt;
        bool oneAttemptShows;
        bool everyRunShows;
    } cases[] = {
        {true, 0, 0, 1, true, true},  {false, 0, 0, 1, false, false}, {true, 1, 0, 1, false, true},
        {true, 0, 1, 1, false, true}, {true, 0, 0, 2, false, true},
    };
    for (const auto& [isSwitchedOn, timeRevives, movesRevives, attempt, oneAttemptShows, everyRunShows] : cases)
    {
        SCOPED_TRACE(testing::Message() << isSwitchedOn << timeRevives << movesRevives << attempt);
        oneAttempt->GoalReachedConfig().boolValue = isSwitchedOn;
        everyRun->GoalReachedConfig().boolValue = isSwitchedOn;
        level.totalTimeRunsOutRevivesUsed = timeRevives;
        level.totalNoMoreMovesRevivesUsed = movesRevives;
        // Attempts start at 1 after the reset, so the loop adds one less than the wanted number:
        // for attempt 2 it runs once.
        attempts.DebugResetAttempts();
        for (int more = 1; more < attempt; ++more)
            attempts.IncreaseAttempts();
        EXPECT_EQ(oneAttempt->ShouldShowGoalReached(level), oneAttemptShows);
        EXPECT_EQ(everyRun->ShouldShowGoalReached(level), everyRunShows);
    }
}

TEST_F(LevelEnd, TheBannerPlaysTheLettersItsRuleAsksForAndHidesAgain)
{
    LaunchAtHome(30);
    const auto banner = BuildGoalReached(Ui::Node::Canvas("Results"));
    const auto& animator = *banner->Owner()->Get<Animator>();
    // Going back to `true` at the end shows that the clip is chosen afresh at each activation and
    // does not stick to an earlier choice.
    for (const bool isFirstTry : {true, false, true})
    {
        banner->Owner()->Get<GoalReachedLettersController>()->SetIsFirstTry(isFirstTry);
        banner->Owner()->SetActive(true);
        EXPECT_EQ(animator.CurrentClip(), isFirstTry ? "IsFirstTry" : "AnyTry");
        banner->Owner()->SetActive(false);
    }

    const bool ruleSaysFirstTry = GameConfiguration::Get().goalReachedBehaviour->ShouldShowFirstTry();
    // Set to the opposite of the rule, so the right clip can play only if `PlayAnimation` asks the
    // rule itself.
    banner->Owner()->Get<GoalReachedLettersController>()->SetIsFirstTry(!ruleSaysFirstTry);
    const Task<> playing = banner->PlayAnimation();
    EXPECT_EQ(animator.CurrentClip(), ruleSaysFirstTry ? "IsFirstTry" : "AnyTry");
    // The banner must still be playing after 0.6 seconds and be finished, with its object switched
    // off, by 2.1.
    RunSeconds(0.6);
    EXPECT_FALSE(playing.IsDone());
    RunSeconds(1.5);
    EXPECT_TRUE(playing.IsDone());
    EXPECT_FALSE(banner->Owner()->ActiveSelf());
}

}
}
