/*
 * Plays levels through the hub and checks the flow state, the last screen, the calls the puzzle
 * received and the stored records. A test stands in for both sides: it reports a win, a loss or
 * the end of the animation as the puzzle would, and presses Accept or Decline as the player would.
 * The clock starts when finishAnimation is called, and results or the revive offer open at
 * OnLevelVisualyCompleted, not at the win or loss itself. Many tests end by counting refused
 * transitions in the log, because a late or repeated signal should be dropped before it reaches
 * the state machine.
 */
#include "hub_fixture.h"

#include "ads/helper/rewarded_video_manager.h"
#include "engine/storage/prefs.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/collectables/collectable.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/events/meta_game_events.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/hub/game_flow_state_machine.h"
#include "metagame/timers/time_manager.h"

namespace Tumbletile
{

namespace
{

using enum GameFlowState;
using Texts = std::vector<std::string>;

TEST_F(HubTest, AWonLevelRunsThroughItsStatesAndIsStoredAtOnce)
{
    StartAt(3);
    std::vector<GameFlowState> states;
    std::vector<bool> firstClears;
    std::vector<bool> wins;
    std::vector<bool> active;
    int closes = 0;
    DuriRadiDurozavEventsManager::Get()->OnGameFlowStateChangedEvent.Add(
        [&](GameFlowState state) { states.push_back(state); });
    hub->On1stClear.Add([&](bool isFirst) { firstClears.push_back(isFirst); });
    hub->LevelWon.Add([&](bool won) { wins.push_back(won); });
    hub->OnLevelActiveChanged.Add([&](bool isActive) { active.push_back(isActive); });
    // The listener belongs to an object of its own, so it does not depend on the hub's lifetime.
    Listen(SceneObject::Create("Probe"), MetaGameEvents::Get().onCloseLevel, [&] { ++closes; });

    BeginLevel();
    EXPECT_EQ(Prefs::GetInt("level-started"), 1);
    EXPECT_EQ(Prefs::GetString("level-attempt"), R"({"_currentLevelIndex":3,"_attemptNumber":1})");
    RunSeconds(50);
    EXPECT_NEAR(game->shownTime, 50, 0.1);
    hub->OnLevelWon();
    // A repeated win is refused and logged, and it changes nothing: the level is stored as 4, not
    // 5, and the listeners below hear of one win.
    hub->OnLevelWon();
    EXPECT_GT(log.Count("from LevelWon to LevelWon which is not allowed"), 0);
    // Stored at the win, before the results open, so closing the app during the animation does not
    // lose the level.
    EXPECT_EQ(Prefs::GetInt("game-data"), 4);
    EXPECT_EQ(Prefs::GetInt("level-started"), 0);
    EXPECT_EQ(Prefs::GetInt("first-launch"), 1);
    // Half of the 100 seconds are left, which falls in the two-star range of 30 to 59.
    EXPECT_EQ(game->level->stars, 2);

    hub->OnLevelVisualyCompleted();
    view.Accept();
    EXPECT_EQ(view.screen, "home");
    EXPECT_EQ(states, (std::vector{LevelOpened, LevelTimerRunning, LevelWon, LevelVisualyCompleted, Home}));
    EXPECT_EQ(firstClears, std::vector{true});
    EXPECT_EQ(wins, std::vector{true});
    EXPECT_EQ(active, (std::vector{true, false}));
    EXPECT_EQ(closes, 1);
    // The index counts from 0, so level 4 is 3.
    EXPECT_EQ(hub->CurrentLevelIndexInProgression(), 3);
}

TEST_F(HubTest, ALevelDecidedWhileATutorialHoldsTheClockStillEnds)
{
    StartAt(3);
    BeginLevel();
    // The tutorial pauses the clock, and the level can still be decided from the paused state.
    hub->OnTutorialBecomesActive();
    ASSERT_EQ(hub->GetGameFlowState(), LevelTimerPaused);

    hub->OnLevelWon();
    EXPECT_EQ(hub->GetGameFlowState(), LevelWon);
    EXPECT_EQ(Prefs::GetInt("game-data"), 4);
    hub->OnLevelVisualyCompleted();
    // The tutorial ends after the level has been decided. Resuming the clock now would ask for a
    // transition out of a finished level, so the signal must be ignored.
    hub->OnTutorialBecomesInactive();
    EXPECT_EQ(hub->GetGameFlowState(), LevelVisualyCompleted);
    EXPECT_EQ(log.Count("which is not allowed"), 0);

    view.Accept();
    BeginLevel();
    hub->OnTutorialBecomesActive();
    hub->OnLevelLost();
    EXPECT_EQ(hub->GetGameFlowState(), LevelLost);
}

TEST_F(HubTest, NothingAsksForAPauseBeforeTheLevelsClockRuns)
{
    StartAt(3);
    // With none left, using the power-up opens the store for it, which is one of the ways to ask
    // for a pause.
    SetAmount("powerup2", 0);
    hub->OpenLevel(false);
    if (GameFeatures::BoosterPanelEnabled())
        view.Accept();
    ASSERT_EQ(hub->GetGameFlowState(), LevelOpened);

    // The pause button, a tutorial and an empty power-up while the tiles are still coming in.
    hub->PauseGame();
    EXPECT_NE(view.screen, "pause");
    hub->OnTutorialBecomesActive();
    hub->UsePowerUp2();
    ASSERT_EQ(view.screen, "buy powerup2");
    view.Accept();
    // The store has closed and the tutorial has ended, yet neither may start a clock that has not
    // begun. The countdown waits for finishAnimation and then shows 100 - 5 = 95.
    hub->OnTutorialBecomesInactive();
    EXPECT_EQ(hub->GetGameFlowState(), LevelOpened);

    game->finishAnimation();
    EXPECT_EQ(hub->GetGameFlowState(), LevelTimerRunning);
    RunSeconds(5);
    EXPECT_NEAR(game->shownTime, 95, 0.1);
    EXPECT_EQ(log.Count("which is not allowed"), 0);
}

TEST_F(HubTest, QuittingFromThePauseAfterTheLevelEndedBehindItKeepsThatEnd)
{
    StartAt(3);
    for (const bool won : {true, false})
    {
        BeginLevel();
        const int lives = hub->LivesCount();
        hub->PauseGame();
        ASSERT_EQ(view.screen, "pause");
        // A copy is kept because the next screen replaces the view's buttons, and the old one is
        // to be pressed again later.
        const auto quit = view.decline;

        // The last tiles land behind the panel, and the player then quits from it.
        won ? hub->OnLevelWon() : hub->OnLevelLost();
        // Pressed first between the end of the level and its animation, then with the next screen
        // already open. Neither press may close that screen or take a life.
        quit();
        hub->OnLevelVisualyCompleted();
        EXPECT_EQ(view.screen, won ? "results" : "revive") << won;
        quit();
        EXPECT_EQ(view.screen, won ? "results" : "revive") << won;
        EXPECT_EQ(hub->LivesCount(), lives) << won;
        // The win of the first round moves level 3 to 4, and the loss of the second round leaves
        // it there, so one number serves both.
        EXPECT_EQ(Prefs::GetInt("game-data"), 4) << won;
        EXPECT_EQ(log.Count("which is not allowed"), 0) << won;
        if (won)
            view.Accept();
        else
        {
            // Declining the revive costs the life, and declining the failed panel leads home.
            view.Decline();
            EXPECT_EQ(hub->LivesCount(), lives - 1);
            view.Decline();
        }
        EXPECT_EQ(hub->GetGameFlowState(), Home) << won;
    }
}

/// A popup over the results of a won level (the streak's gift) plays the next one through the booster panel.
std::vector<GameFlowState> PlayOnFromOverTheResults(DataManager& hub, RecordingView& view, RecordingGame& game)
{
    hub.OnLevelWon();
    hub.OnLevelVisualyCompleted();
    EXPECT_EQ(view.screen, "results");
    // Shared with the listener, which stays subscribed after this function returns and would
    // otherwise write to a dead local.
    const auto states = std::make_shared<std::vector<GameFlowState>>();
    DuriRadiDurozavEventsManager::Get()->OnGameFlowStateChangedEvent.Add(
        [states](GameFlowState state) { states->push_back(state); });
    // Cleared so that the first call found afterwards belongs to opening the next level.
    game.calls.clear();
    hub.OpenLevel(false);
    if (GameFeatures::BoosterPanelEnabled())
        view.Accept();
    game.finishAnimation();
    return *states;
}

TEST_F(HubTest, APopupOverTheResultsClosesTheWonLevelBeforeOpeningTheNext)
{
    StartAt(40);
    BeginLevel();
    // Home comes between the two levels although no home button was pressed: the won level is left
    // properly before the next one opens.
    EXPECT_EQ(PlayOnFromOverTheResults(*hub, view, *game), (std::vector{Home, LevelOpened, LevelTimerRunning}));
    EXPECT_EQ(game->calls.front(), "close");
    EXPECT_EQ(hub->GlobalLevelIndex(), 41);
    EXPECT_EQ(log.Count("which is not allowed"), 0);
}

// The seed panel's restart is a debug step into `LevelAbandoned`, from any moment of a level, and then `OpenLevel`.
TEST_F(HubTest, ALevelLeftForAnotherOpeningIsClosedAndItsOpeningStartsNothing)
{
    StartAt(30);
    const int lives = Amount("lives");
    hub->OpenLevel(false);
    view.Accept();
    // The next opening replaces finishAnimation, so the first callback is kept to play an
    // animation that ends too late.
    const auto firstOpening = game->finishAnimation;
    hub->DebugTransitionToState(LevelAbandoned);
    hub->OpenLevel(true);
    // The abandoned level is closed at once, but the new one waits behind the booster panel, so
    // the puzzle has no second open call yet.
    EXPECT_EQ(game->calls, (Texts{"open False False False", "close"}));
    EXPECT_EQ(view.screen, "boosters");
    EXPECT_EQ(hub->GetGameFlowState(), Home);
    // The mark of an open level is removed as well. Left at 1, it would cost a life at the next
    // launch.
    EXPECT_EQ(Prefs::GetInt("level-started"), 0);

    // The old animation ends while the panel is open. If its callback still counted, the clock
    // would start for a level that is not there.
    firstOpening();
    RunSeconds(5);
    EXPECT_EQ(hub->GetGameFlowState(), Home);
    view.Accept();
    game->finishAnimation();
    EXPECT_EQ(hub->GetGameFlowState(), LevelTimerRunning);
    EXPECT_EQ(Amount("lives"), lives);
    EXPECT_EQ(log.Count("which is not allowed"), 0);
}

TEST_F(AdHubTest, ALevelLeftForAnotherOpeningIsClosedAndItsOpeningStartsNothing)
{
    StartAt(30);
    hub->OpenLevel(false);
    const auto firstOpening = game->finishAnimation;
    hub->DebugTransitionToState(LevelAbandoned);
    hub->OpenLevel(true);
    // Without a booster panel the restart goes straight into the puzzle, so the close has to come
    // before the second open.
    EXPECT_EQ(game->calls, (Texts{"open False False False", "close", "open True False False"}));

    // Here a new level is already waiting for its own animation, so a stale callback that was let
    // through would start its clock too early.
    firstOpening();
    EXPECT_EQ(hub->GetGameFlowState(), LevelOpened);
    game->finishAnimation();
    EXPECT_EQ(hub->GetGameFlowState(), LevelTimerRunning);
    EXPECT_EQ(log.Count("which is not allowed"), 0);
}

TEST_F(AdHubTest, APopupOverTheResultsClosesTheWonLevelBeforeOpeningTheNext)
{
    StartAt(40);
    BeginLevel();
    EXPECT_EQ(PlayOnFromOverTheResults(*hub, view, *game), (std::vector{Home, LevelOpened, LevelTimerRunning}));
    EXPECT_EQ(game->calls.front(), "close");
    EXPECT_EQ(log.Count("which is not allowed"), 0);
}

TEST_F(HubTest, TheFirstLevelsOpenByThemselves)
{
    StartAt(1);
    // OpenLevel is not called here: level 1 opens from StartAt, and level 2 from closing the
    // results of level 1. After level 2 the player lands on the home screen.
    for (int level : {1, 2})
    {
        ASSERT_EQ(hub->GetGameFlowState(), LevelOpened);
        EXPECT_EQ(game->level->globalLevelIndex, level);
        game->finishAnimation();
        WinLevel();
    }
    EXPECT_EQ(view.screen, "home");
}

TEST_F(HubTest, AFirstLevelGivenUpLeadsHome)
{
    StartAt(1);
    ASSERT_EQ(hub->GetGameFlowState(), LevelOpened);
    game->finishAnimation();
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    // The first Decline gives up the revive, the second leaves the failed panel. Home has to stay
    // open then, although this level opened by itself before.
    view.Decline();
    ASSERT_EQ(view.screen, "failed");
    view.Decline();
    EXPECT_EQ(view.screen, "home");
    EXPECT_EQ(hub->GetGameFlowState(), Home);
}

TEST_F(HubTest, StarsFollowTheTimeThatIsLeft)
{
    StartAt(3);
    BeginLevel();
    // The values sit on both sides of each limit: 60 seconds still give three stars and 59 two, 30
    // give two and 29 one. Even with no time left a star remains.
    for (const auto [secondsLeft, stars] : {std::pair{60, 3}, {59, 2}, {30, 2}, {29, 1}, {0, 1}})
    {
        // Takes off the difference to the wanted time, first 100 - 60 = 40 and then 1, 29, 1 and
        // 29. No frames run in between, so the clock does not move by itself.
        hub->DecreaseTimer(static_cast<int>(game->level->TimeRemaining()) - secondsLeft);
        EXPECT_EQ(game->CalculateStars(*game->level), stars) << secondsLeft;
    }
}

TEST_F(HubTest, RevivesAreCountedAndTheirTimeIsPartOfTheCompletionTime)
{
    StartAt(3);
    BeginLevel();
    const auto loseAndRevive = [&](bool usingCoins) {
        // The level is lost by letting the clock run out, within a limit just above the 100
        // seconds it lasts.
        RunUntil([&] { return hub->GetGameFlowState() == LevelVisualyCompleted; }, "the time-out", 101);
        EXPECT_EQ(view.screen, "revive");
        // The second argument says whether the offer was closed once before the revive was taken;
        // here that goes with the video.
        view.revive(usingCoins, !usingCoins);
        game->finishAnimation();
    };
    loseAndRevive(true);
    // After a time-out, a revive paid with coins gives 60 seconds and one paid with a video 15.
    EXPECT_FLOAT_EQ(game->level->TimeRemaining(), 60);
    EXPECT_EQ(game->level->timeIsUpRevivesUsedAfterStep1, 0) << "bought at once, without closing the offer first";
    loseAndRevive(false);
    EXPECT_FLOAT_EQ(game->level->TimeRemaining(), 15);
    RunSeconds(12);

    const LevelRuntimeData& level = *game->level;
    // Time used is summed over the revives: the full 100 seconds, the full 60 of the first revive
    // and 12 of the second make 172.
    EXPECT_NEAR(level.CompletionTime(), 100 + 60 + 12, 0.1);
    EXPECT_EQ(level.totalTimeRunsOutRevivesUsed, 2);
    EXPECT_EQ(level.timeIsUpRevivesCountUsingCoins, 1);
    EXPECT_EQ(level.timeIsUpRevivesCountUsingRewardedVideo, 1);
    EXPECT_EQ(level.timeIsUpRevivesUsedAfterStep1, 1);
    EXPECT_EQ(level.totalNoMoreMovesRevivesUsed, 0);
}

TEST_F(HubTest, TheClockStandsStillWhileTheReviveIsOffered)
{
    StartAt(3);
    BeginLevel();
    RunSeconds(30);
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    // Longer than the 70 seconds left, so a clock that ran on behind the offer would have reached
    // zero.
    RunSeconds(80);
    ASSERT_EQ(view.screen, "revive");
    view.revive(true, false);
    game->finishAnimation();
    // The level was not lost to the clock, so this revive adds no time and play goes on at 100 -
    // 30 = 70.
    EXPECT_NEAR(game->level->TimeRemaining(), 70, 0.1);
    EXPECT_TRUE(hub->TimerIsRunning());
}

TEST_F(HubTest, APauseAskedForWhileTheLevelEndsOrIsRevivedOpensNoPanelForTheClockToRunBehind)
{
    StartAt(3);
    BeginLevel();
    RunSeconds(30);
    hub->OnLevelLost();
    // Three requests follow in states where the clock is not running: after the loss, at the offer
    // and during the revive. A panel opened in one of them would stay up while the revived level
    // counts down.
    hub->PauseGame();
    EXPECT_NE(view.screen, "pause") << "while the bar fills";
    hub->OnLevelVisualyCompleted();
    ASSERT_EQ(view.screen, "revive");
    hub->PauseGame();
    EXPECT_EQ(view.screen, "revive");
    view.revive(true, false);
    hub->PauseGame();
    EXPECT_NE(view.screen, "pause") << "during the revive";
    game->finishAnimation();
    ASSERT_EQ(hub->GetGameFlowState(), LevelTimerRunning);

    // Once the level goes on, the pause holds the clock as ever.
    hub->PauseGame();
    ASSERT_EQ(view.screen, "pause");
    // The 20 seconds behind the panel do not count, so 70 remain from before the loss.
    RunSeconds(20);
    EXPECT_NEAR(game->level->TimeRemaining(), 70, 0.1);
    EXPECT_EQ(log.Count("which is not allowed"), 0);
}

TEST_F(HubTest, TheRevivesOwnMatchesCanWinTheLevel)
{
    StartAt(3);
    BeginLevel();
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    view.revive(false, false);
    // The win arrives before the revive has reported that it is done. The callback after it would
    // normally start the clock, and must not do so for a won level.
    hub->OnLevelWon();
    game->finishAnimation();
    EXPECT_EQ(hub->GetGameFlowState(), LevelWon);
    EXPECT_FALSE(hub->TimerIsRunning());
    hub->OnLevelVisualyCompleted();
    EXPECT_EQ(view.screen, "results");
    EXPECT_EQ(Prefs::GetInt("game-data"), 4);
}

TEST_F(HubTest, GivingUpTakesALifeAndAReplayAsksForNone)
{
    StartAt(3);
    SetAmount("lives", 1);
    BeginLevel();
    std::vector<bool> outcomes;
    hub->LevelWon.Add([&](bool won) { outcomes.push_back(won); });
    hub->On1stClear.Add([&](bool isFirst) { outcomes.push_back(isFirst); });
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    // Losing is free as long as a revive is on offer; the life goes when the offer is declined.
    EXPECT_EQ(hub->LivesCount(), 1);
    view.Decline();
    EXPECT_EQ(hub->LivesCount(), 0);
    // Giving up reports both the lost level and the missed first clear as false, once each.
    EXPECT_EQ(outcomes, (std::vector{false, false}));

    ASSERT_EQ(view.screen, "failed");
    // The replay opens with no lives left, since the check for lives belongs to opening a level
    // from home. It counts as the second attempt.
    view.Accept();
    EXPECT_EQ(game->calls.back(), "open True False False");
    EXPECT_EQ(hub->GetLevelAttemptData().AttemptNumber(), 2);

    game->finishAnimation();
    hub->PauseGame();
    // Quitting from the pause leads to the failed panel, and the second press home. There the
    // empty stock stops the next level, and the flow stays at Home.
    view.Decline();
    view.Decline();
    hub->OpenLevel(false);
    EXPECT_EQ(view.screen, "more lives");
    EXPECT_EQ(hub->GetGameFlowState(), Home);
}

TEST_F(HubTest, OnlyAFirstAttemptWithoutARevivesIsAFirstClear)
{
    StartAt(3);
    SetAmount("lives", 5);
    std::vector<bool> firstClears;
    hub->On1stClear.Add([&](bool isFirst) { firstClears.push_back(isFirst); });
    const auto loseOnce = [&] {
        hub->OnLevelLost();
        hub->OnLevelVisualyCompleted();
        ASSERT_EQ(view.screen, "revive");
    };

    BeginLevel();
    loseOnce();
    view.revive(true, false);
    game->finishAnimation();
    WinLevel();
    EXPECT_EQ(firstClears, std::vector{false}) << "won after a revive";

    // Giving up adds one false and the win at the second attempt another, so two entries join the
    // first.
    BeginLevel();
    loseOnce();
    view.Decline();
    view.Accept();
    game->finishAnimation();
    WinLevel();
    EXPECT_EQ(firstClears, (std::vector{false, false, false})) << "given up, then won at the second attempt";

    // The next level starts with a fresh attempt count, so a win without a revive is a first clear
    // again.
    BeginLevel();
    WinLevel();
    EXPECT_EQ(firstClears, (std::vector{false, false, false, true}));
}

TEST_F(HubTest, UnlimitedLivesPlayWithNoneLeftAndGivingUpCostsNone)
{
    StartAt(3);
    SetAmount("lives", 2);
    hub->BuyUnlimitedItemFromStore("lives", 30, true);
    // Emptied to show that the unlimited period alone is enough to open a level.
    SetAmount("lives", 0);
    ASSERT_TRUE(hub->HasUnlimitedLives());
    BeginLevel();
    EXPECT_EQ(hub->GetGameFlowState(), LevelTimerRunning);

    // Filled up again before the loss: from zero, a life taken by mistake could not be seen.
    SetAmount("lives", 2);
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    view.Decline();
    EXPECT_EQ(view.screen, "failed");
    EXPECT_EQ(hub->LivesCount(), 2);
}

TEST_F(AdHubTest, WithoutLivesALossLeadsHomeOrStraightToAReplay)
{
    StartAt(3);
    // Unlimited time for this booster shows up as the last flag of each open call.
    hub->BuyUnlimitedItemFromStore("extra_time_booster", 10, true);
    BeginLevel();
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    // A replay straight from the revive offer, with no close between the two open calls. Quitting
    // from the pause then closes the level and leads home without a failed panel.
    hub->OpenLevel(true);
    game->finishAnimation();
    hub->PauseGame();
    view.Decline();

    EXPECT_EQ(game->calls, (Texts{"open False False True", "open True False True", "close"}));
    EXPECT_EQ(view.screen, "home");
    EXPECT_EQ(hub->LivesCount(), 5);
}

TEST_F(HubTest, DebugRequestsObeyTheFlowAndStoreTheAttempt)
{
    StartAt(10);
    // A state that cannot follow Home is refused quietly, while None is not in the table and
    // throws. Both leave the flow at Home.
    hub->DebugTransitionToState(GameFlowState::LevelWon);
    EXPECT_THROW(hub->DebugTransitionToState(GameFlowState::None), KeyNotFoundException);
    EXPECT_EQ(hub->GetGameFlowState(), GameFlowState::Home);

    BeginLevel();
    hub->GetLevelAttemptData().DebugRemoveOneAttempt();
    // The changed count is stored right away and may fall to 0; a reset brings it back to 1.
    EXPECT_EQ(Prefs::GetString("level-attempt"), R"({"_currentLevelIndex":10,"_attemptNumber":0})");
    hub->GetLevelAttemptData().DebugResetAttempts();
    EXPECT_EQ(hub->GetLevelAttemptData().AttemptNumber(), 1);
}

TEST_F(HubTest, TheFeatureSwitchesOverruleTheEdition)
{
    // Set before the hub is created. With both off, a level opens with no lives and without a
    // panel to accept.
    GameFeatures::SetLivesEnabled(false);
    GameFeatures::SetBoosterPanelEnabled(false);
    StartAt(10);
    SetAmount("lives", 0);
    hub->OpenLevel(false);
    EXPECT_EQ(hub->GetGameFlowState(), GameFlowState::LevelOpened);
}

TEST_F(HubTest, OnlyTheAdEditionReplaysFromTheReviveOffer)
{
    for (const auto strategy : {MonetizationStrategy::IAP, MonetizationStrategy::AD})
    {
        // The state machine is driven alone with a listener that does nothing, so the result
        // depends on the strategy and not on the hub.
        GameFlowStateMachine machine(strategy, [](GameFlowState) {});
        for (const auto state : {LevelOpened, LevelTimerRunning, LevelLost, LevelVisualyCompleted})
            ASSERT_TRUE(machine.TransitionToState(state));
        // The throw leaves the state as it was, so the next line still asks from
        // LevelVisualyCompleted.
        EXPECT_THROW(machine.TransitionToState(None), KeyNotFoundException);
        EXPECT_EQ(machine.TransitionToState(LevelOpened), strategy == MonetizationStrategy::AD);
    }
}

TEST_F(HubTest, LosingFocusPausesARunningLevelUnlessAVideoTookIt)
{
    StartAt(3);
    BeginLevel();
    // Announces that a video is about to take the focus. It excuses one loss of focus; the second
    // one below pauses the level.
    RewardedVideoManager::OnWillTryToShowRewardedVideoEvent().Invoke();
    SetFocus(false);
    SetFocus(true);
    EXPECT_TRUE(hub->TimerIsRunning());

    SetFocus(false);
    SetFocus(true);
    ASSERT_EQ(view.screen, "pause");
    EXPECT_TRUE(Prefs::HasKey("last-save-version"));
    RunSeconds(5);
    // The countdown stands at its full 100 seconds behind the panel, and accepting lets it go on.
    EXPECT_NEAR(game->shownTime, 100, 0.1);
    view.Accept();
    EXPECT_TRUE(hub->TimerIsRunning());
}

TEST_F(HubTest, ALevelLeftOpenCostsALifeAndDamagedRecordsCountAsAbsent)
{
    // The mark of a level that was open when the last run ended. The launch takes one of the five
    // lives for it and clears the mark, so the next launch does not charge again.
    Prefs::SetInt("level-started", 1);
    for (const char* key : {"level-attempt", "level-data-for-skill", "coins_InventoryItem", "freeze_Tutorial_step"})
        Prefs::SetString(key, "{broken");
    Prefs::SetString("tutorial-data", "{}");
    // A record with fields missing is not damaged: its amount of 9 is kept. The broken coins
    // record falls back to the starting amount.
    Prefs::SetString("freeze_InventoryItem", R"({"CurrentAmount":9})");
    CreateHub();

    EXPECT_EQ(hub->LivesCount(), 4);
    EXPECT_EQ(Prefs::GetInt("level-started"), 0);
    EXPECT_EQ(Amount("coins"), GameInventoryItem::WithKey("coins")->startingAmount);
    EXPECT_EQ(Amount("freeze"), 9);
}

TEST_F(HubTest, TheAttemptsAtALevelAndTheFirstLaunchOutlastALaunch)
{
    StartAt(3);
    BeginLevel();
    hub->OnLevelLost();
    hub->OnLevelVisualyCompleted();
    view.Decline();
    view.Decline();
    EXPECT_EQ(Prefs::GetInt("first-launch"), 1);
    // Ends the first run. The stored records stay, and the hub made next has nothing else to learn
    // from.
    hub->Owner()->DestroyNow();

    StartAt(3);
    BeginLevel();
    // The loss of the first run was attempt one, so this is the second, although a new hub is
    // counting.
    EXPECT_EQ(hub->GetLevelAttemptData().AttemptNumber(), 2);
    hub->Save();
    EXPECT_EQ(Prefs::GetInt("first-launch"), 0) << "only the first run is the first launch";
}

TEST_F(HubTest, SkillIsRatedOnceFromTheTrackedLevels)
{
    StartAt(3);
    // Four levels are won, but the puzzle names 4 and 5 as its tracked range, both included.
    // Levels 3 and 6 leave no sample.
    for (int level = 3; level <= 6; ++level)
    {
        BeginLevel();
        WinLevel();
    }
    EXPECT_EQ(game->skillSamples.size(), 2u);
    // No time passes between opening and winning, hence the completion times of zero.
    EXPECT_EQ(Prefs::GetString("level-data-for-skill"),
              R"([{"GlobalLevelIndex":4,"CompletionTime":0.0},{"GlobalLevelIndex":5,"CompletionTime":0.0}])");
}

TEST_F(HubTest, ARecordTellsCollectablesApartAndACloneLeavesItsRelayAlone)
{
    CreateHub();
    const auto token = std::make_shared<Collectable>();
    // Both use the same token and differ in their first argument, so the record has to look beyond
    // the token to keep them apart.
    const CollectableData red(0, token, 3, 0, 2, true);
    const CollectableData blue(1, token, 3, 0, 1, false);
    TimeManager timer(*hub);
    int updates = 0;
    LevelRuntimeData level(
        1, {}, timer, std::identity(), [&](int) { return std::vector{red, blue}; }, [&](auto...) { ++updates; });

    level.OnCollectCollectable(red, 2);
    // The clone shares the collected amounts with its original: its one blue joins the red 4 in
    // the group's total of 5.
    level.Clone()->OnCollectCollectable(blue, 1);
    EXPECT_EQ(level.GetCollectedCollectableAmount(red), 4);
    EXPECT_EQ(level.GetGroupCollectedCollectableAmount(blue), 5);
    EXPECT_EQ(level.GetCollectedCollectables(false).size(), 1u);
    // A collectable that was not collected gives zero instead of throwing.
    EXPECT_EQ(level.GetCollectedCollectableAmount(CollectableData(7, token, 1, 1, 1, true)), 0);

    // Disposing the clone must not cut the original off from the timer. The freeze still reaches
    // it as the one update; the added second comes after its own Dispose and does not.
    level.Clone()->Dispose();
    timer.FreezePowerUp();
    level.Dispose();
    timer.AddSecondsToRemainingTime(1);
    EXPECT_EQ(updates, 1);
}

}

}
