/*
 * Plays a real level through its HUD and checks the goals, timer, power-up buttons, pause and
 * video panels, sounds and effects. Most tests open the same level, act by tapping named buttons
 * or by calling the managers directly, let time run, and then read labels, views or the hub's
 * state. Goal amounts are checked on the views, while the goal to play is picked from the level
 * manager's map of remaining tiles, which shrinks as triples are matched. Sounds and events are
 * gathered in strings and searched or compared afterwards.
 */
#include "device/settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/effects/vfx_manager.h"
#include "level_hud/hud_canvas.h"
#include "level_hud/level_fixture.h"
#include "level_hud/pause/looking_for_rewarded_panel.h"
#include "level_hud/popups/points_popup.h"
#include "level_hud/top/top_hud.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/target_view.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

// The tests lean on this level having more than one goal but fewer than Constants::MaxGoalKinds;
// another level has to meet both, or their assertions stop them.
constexpr int PlainLevel = 24;

// Looks the label up afresh at each call and gives an empty reference if there is none, so callers
// that read from it need the top HUD to be there.
Ref<Ui::Label> TimerLabel()
{
    for (const auto& label : GameplayManager::Get()->GetTopHud()->Owner()->GetAllInChildren<Ui::Label>())
    {
        if (label->Owner()->Name() == "TimerText")
            return label;
    }
    return {};
}

/// The badge of the combo popup that shows, or nothing.
std::string ShownComboBadge()
{
    for (const auto& popup : World::FindAll<PointsPopup>())
    {
        // Popups waiting in their pool are inactive and must not be taken for the one that shows.
        if (!popup->Owner()->ActiveInHierarchy())
            continue;
        // Returns at the first image. A popup without one falls through to "none", which keeps it
        // apart from the empty string for no popup at all.
        for (const auto& image : popup->Owner()->GetAllInChildren<Ui::Image>())
            return image->GetSprite().Name();
        return "none";
    }
    return "";
}

}

TEST(AcquisitionMethod, PrefersStockThenCoinsThenAVideo)
{
    EXPECT_EQ(ChooseAcquisitionMethod(1, 0, 100, true), AcquisitionMethod::Inventory);
    // Exactly the price is enough; one coin less, as in the next case, turns to the video.
    EXPECT_EQ(ChooseAcquisitionMethod(0, 100, 100, true), AcquisitionMethod::Coins);
    EXPECT_EQ(ChooseAcquisitionMethod(0, 99, 100, true), AcquisitionMethod::RewardedVideo);
    // With neither stock, coins nor a video the answer is still Coins, so that answer does not
    // promise that the player can pay.
    EXPECT_EQ(ChooseAcquisitionMethod(0, 99, 100, false), AcquisitionMethod::Coins);
}

TEST_F(LevelHudTest, ShowsTheLevelAndItsGoalsLargestFirst)
{
    OpenLevel(PlainLevel);
    EXPECT_TRUE(Shows("Level 24"));
    const auto hud = GameplayManager::Get()->GetTopHud();
    // Opening the level has already filled the HUD, so this is a second setup; the count with
    // hidden views included shows that it leaves no views of the first behind.
    const auto setup = hud->SetupIndexTimeAndTargets(hub->CurrentLevelRuntimeData());
    RunUntil([&] { return setup.IsDone(); });

    const auto amounts = [&] {
        std::vector<int> amounts;
        for (const auto& goal : hud->GetAllTargetViews())
            amounts.push_back(goal->CurrentAmount());
        return amounts;
    };
    // A list of one would count as sorted and prove nothing.
    ASSERT_GT(amounts().size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(amounts(), std::greater()));
    EXPECT_EQ(hud->Owner()->GetAllInChildren<TargetView>(Inactive::Include).size(), amounts().size());

    // Two triples of the largest goal leave it the smallest, and the goals are laid out again in their new order.
    const std::vector<int> before = amounts();
    const int largest = before.front();
    const auto pile = TripleMatchGameManager::Instance();
    const auto& remaining = LevelManager::Get()->GetRemainingTargetTiles();
    // The kind is copied out as a number, because the map behind the reference changes while the
    // tiles are matched.
    const int kind = std::ranges::max_element(remaining, {}, [](const auto& goal) { return goal.second; })->first;
    int taken = 0;
    for (const auto& tile : pile->Tiles())
    {
        // Six taps make two full triples, so the bar is not left holding an odd tile of this kind.
        if (tile->SharedId() == kind && taken < 6 && !tile->IsInBottomBar())
        {
            pile->InputTileSystem().InvokeTileClickedActions(tile);
            ++taken;
        }
    }
    RunSeconds(2);
    // Only the counter of that goal went down.
    std::vector<int> counted = before;
    // The views keep their places until the next setup: goals of 12, 9 and 6 would read 6, 9, 6
    // here and 9, 6, 6 after it.
    counted.front() -= 6;
    EXPECT_EQ(amounts(), counted);
    const auto again = hud->SetupIndexTimeAndTargets(hub->CurrentLevelRuntimeData());
    RunUntil([&] { return again.IsDone(); });
    EXPECT_TRUE(std::ranges::is_sorted(amounts(), std::greater())) << testing::PrintToString(amounts());
    EXPECT_LT(amounts().back(), largest);
}

TEST_F(LevelHudTest, AnUndoneGoalTileCountsAgainOnItsGoal)
{
    OpenLevel(PlainLevel);
    const auto hud = GameplayManager::Get()->GetTopHud();
    const auto setup = hud->SetupIndexTimeAndTargets(hub->CurrentLevelRuntimeData());
    RunUntil([&] { return setup.IsDone(); });
    // The largest goal comes first.
    const auto goal = hud->GetAllTargetViews().front();
    const int before = goal->CurrentAmount();
    const auto& remaining = LevelManager::Get()->GetRemainingTargetTiles();
    const int kind = std::ranges::max_element(remaining, {}, [](const auto& each) { return each.second; })->first;
    const auto pile = TripleMatchGameManager::Instance();
    const auto tile = std::ranges::find(pile->Tiles(), kind, [](const auto& each) { return each->SharedId(); });
    // The iterator is dereferenced below, so a goal without a tile has to stop the test here.
    ASSERT_NE(tile, pile->Tiles().end());
    pile->InputTileSystem().InvokeTileClickedActions(*tile);
    RunSeconds(1);
    // The count must be seen to fall first, or its being equal to the old value after the undo
    // would mean nothing.
    ASSERT_EQ(goal->CurrentAmount(), before - 1);

    GameplayManager::Get()->ApplyPowerUp2();
    RunSeconds(1);
    EXPECT_EQ(goal->CurrentAmount(), before);
}

TEST_F(LevelHudTest, AGoalMetLeavesItsSlotAndALevelClosedFreesEverySlotForTheNext)
{
    OpenLevel(PlainLevel);
    const auto hud = GameplayManager::Get()->GetTopHud();
    // Looks through hidden objects as well and then asks for the object's own active flag. A slot
    // that is switched on therefore counts even under a hidden parent, which lets the slots be
    // counted after the level has closed.
    const auto named = [&](std::string_view name) {
        std::vector<Ref<Ui::RectTransform>> found;
        for (const auto& rect : hud->Owner()->GetAllInChildren<Ui::RectTransform>(Inactive::Include))
        {
            if (rect->Owner()->Name() == name && rect->Owner()->ActiveSelf())
                found.push_back(rect);
        }
        return found;
    };
    const auto activeSlots = [&] { return std::ssize(named("GoalSlot")); };
    // The level has to leave at least one slot empty, or the next check would not show that empty
    // slots stay active.
    ASSERT_GT(Constants::MaxGoalKinds, std::ssize(hud->GetAllTargetViews()));
    EXPECT_EQ(activeSlots(), Constants::MaxGoalKinds) << "the slots that a level leaves empty stay in the tray";
    const Rect firstPlace = named("GoalSlot").front()->WorldRect();

    // Every tile of the smallest goal, a triple at a time.
    const auto& remaining = LevelManager::Get()->GetRemainingTargetTiles();
    const int kind = std::ranges::min_element(remaining, {}, [](const auto& goal) { return goal.second; })->first;
    const auto pile = TripleMatchGameManager::Instance();
    int taken = 0;
    for (const auto& tile : pile->Tiles())
    {
        if (tile->SharedId() != kind || tile->IsInBottomBar())
            continue;
        pile->InputTileSystem().InvokeTileClickedActions(tile);
        // Waits after the third, sixth and each further third tile, so that a triple has left the
        // bar before the next one enters.
        if (++taken % Constants::TilesPerMatch == 0)
            RunSeconds(1.5);
    }
    RunSeconds(1.5);
    // The goal's entry leaves the map when its last tile is matched, which confirms that it was
    // met before the slots are counted.
    ASSERT_FALSE(remaining.contains(kind));
    EXPECT_EQ(activeSlots(), Constants::MaxGoalKinds - 1);
    // The goals left close up from the tray's start rather than drift to its middle, and the empty places keep
    // their sockets.
    EXPECT_EQ(named("GoalSlot").front()->WorldRect(), firstPlace);
    EXPECT_EQ(std::ssize(named("GoalSocket")), Constants::MaxGoalKinds);

    // The next level may have more goals.
    GameplayManager::Get()->CloseLevel();
    EXPECT_EQ(activeSlots(), Constants::MaxGoalKinds);
}

TEST_F(LevelHudTest, TheTimerPulsesWhenShortAndShowsFreezesAndAddedTime)
{
    OpenLevel(PlainLevel);
    // Leaves about 25 seconds whatever the level's time is: with 180.7 remaining, the cast gives
    // 180, 155 are taken off and 25.7 stay.
    hub->DecreaseTimer(static_cast<int>(hub->CurrentLevelRuntimeData()->TimeRemaining()) - 25);
    RunSeconds(0.8);
    // White has a green of 1, so a value under a half shows that the label has left its resting
    // colour.
    EXPECT_LT(TimerLabel()->GetColor().g, 0.5f);

    Tap("FreezeButton");
    RunSeconds(1);
    const std::string frozenText = TimerLabel()->Text();
    RunSeconds(3);
    EXPECT_EQ(TimerLabel()->Text(), frozenText);
    EXPECT_TRUE(Shows("FreezeFill"));
    // The freeze has to run out before time is added, so that the checks below see a running
    // clock.
    Gone("FreezeFill");

    GameplayManager::Get()->ExtraTime(30);
    Until("+0:30");
    RunSeconds(2);
    // About 25 seconds, less the few that ran outside the freeze, plus 30 stays above 45; without
    // the added time it could not. The label must be white again as time is no longer short.
    EXPECT_GT(hub->CurrentLevelRuntimeData()->TimeRemaining(), 45);
    EXPECT_EQ(TimerLabel()->GetColor(), Color::White());
}

TEST_F(LevelHudTest, ButtonsPayFromStockThenWithCoinsAndThenOpenTheStore)
{
    OpenLevel(PlainLevel);
    // An undo without a move must not be charged to the stock.
    Tap("UndoButton");
    EXPECT_EQ(Amount("powerup2"), 3) << "there was nothing to undo";

    SetAmount("powerup3", 1);
    SetAmount("powerup1", 0);
    // Exactly the price of one shuffle, so that the purchase below ends at zero and leaves nothing
    // for the magnet.
    SetAmount("coins", 80);
    Tap("ShuffleButton");
    RunSeconds(0.7);
    EXPECT_EQ(Amount("powerup3"), 0);
    EXPECT_FALSE(Shows("80")) << "it is cooling down";
    const auto rects = World::FindAll<Ui::RectTransform>();
    TapAt(ScreenPointOf(
        (*std::ranges::find(rects, "ShuffleButton", [](const auto& rect) { return rect->Owner()->Name(); }))->Owner()));
    RunFrames(2);
    EXPECT_EQ(Amount("coins"), 80) << "no shuffle while it cools down";
    // The price comes back when the cooldown ends; a tap before that would be refused like the
    // last one.
    Until("80");
    Tap("ShuffleButton");
    EXPECT_EQ(Amount("coins"), 0);

    // Neither stock nor coins are left, so the button has to lead to the store for its own item.
    Tap("MagnetButton");
    EXPECT_EQ(screens.screen, "store PowerUp1");
}

TEST_F(LevelHudTest, ThePileLiesBetweenTheBands)
{
    OpenLevel(PlainLevel);
    const auto bottom = World::Find<BottomHud>();
    for (const auto& tile : TripleMatchGameManager::Instance()->Tiles())
    {
        // Both bounds are read from the HUD's bands, so the pile has to follow if either band is
        // moved.
        EXPECT_LT(tile->GetPosition().y, GameplayManager::Get()->GetTopHud()->BoundPos().y);
        EXPECT_GT(tile->GetPosition().y, bottom->BoundPos().y);
    }
    EXPECT_LT(bottom->GetUndoButtonWorldLeftEdgeWithOffset(Camera::Main()).x, 0);
}

TEST_F(LevelHudTest, TheSlotBarAndThePowerUpsShowOnlyWhileALevelIsOpen)
{
    // Gives the tray, undo, freeze and pause in that order, so that a failure tells by its place
    // which of them is wrong.
    const auto shown = [this] {
        bool tray = false;
        for (const auto& part : BottomBarManager::Get()->Owner()->Children())
            tray = tray || (part->Name() == "Tray" && part->ActiveInHierarchy());
        return std::vector<bool>{tray, Shows("UndoButton"), Shows("FreezeButton"), Shows("PauseButton")};
    };
    OpenLevel(PlainLevel);
    EXPECT_EQ(shown(), std::vector<bool>(4, true));

    // The home screen fades in over what is left.
    GameplayManager::Get()->CloseLevel();
    // A single frame is allowed: a part that faded out slowly would still be seen behind the home
    // screen.
    RunFrames(1);
    EXPECT_EQ(shown(), std::vector<bool>(4, false));
}

TEST_F(LevelHudTest, TapsAndPowerUpsAreHeard)
{
    // Sound and listener are set before the level opens, since the first clip expected is that of
    // its start.
    DezAudioManager::Get()->ToggleAudio(true);
    const auto heard = std::make_shared<std::string>();
    Audio::OnClipStarted().Add([heard](const AudioClip& clip, float) { *heard += clip.Name() + " "; });
    // Each clip need only occur somewhere in the text, so order and extra sounds do not matter.
    // Clearing it afterwards makes each step answer for its own sounds.
    const auto expectHeard = [&](std::initializer_list<const char*> clips) {
        RunSeconds(2);
        for (const char* clip : clips)
            EXPECT_NE(heard->find(clip), std::string::npos) << clip << " is not among " << *heard;
        heard->clear();
    };

    OpenLevel(PlainLevel);
    expectHeard({"level_start"});
    TapATile();
    expectHeard({"grab_item", "attach_item"});
    Tap("UndoButton");
    expectHeard({"power_up_2"});
    Tap("MagnetButton");
    expectHeard({"power_up_1", "collect_match"});
    Tap("ShuffleButton");
    expectHeard({"power_up_3"});
    Tap("FreezeButton");
    expectHeard({"freeze_started", "freeze_loop"});
    // What is heard during this wait stays in the text, so the end of the freeze and the added
    // time are checked together below.
    Gone("FreezeFill");
    GameplayManager::Get()->ExtraTime(30);
    expectHeard({"freeze_ended", "extra_time_added"});
}

TEST_F(LevelHudTest, PausingStopsTheClockAndQuittingAsksFirst)
{
    OpenLevel(PlainLevel);
    const int lives = hub->LivesCount();
    Tap("PauseButton");
    EXPECT_FALSE(hub->TimerIsRunning());
    Tap("Quit");
    Tap("Stay");
    Gone("Stay");
    RunFrames(2);
    EXPECT_TRUE(hub->TimerIsRunning());

    Tap("PauseButton");
    Tap("Quit");
    Tap("QuitLevel");
    Gone("QuitLevel");
    RunFrames(2);
    EXPECT_FALSE(hub->LevelIsActive());
    // Measured against the lives at the start, so it also shows that pausing and staying cost
    // none.
    EXPECT_EQ(hub->LivesCount(), lives - 1);
}

TEST_F(LevelHudTest, LeavingTheVideoSearchResumesOnceAndShowsNoVideo)
{
    OpenLevel(PlainLevel);
    int videos = 0;
    int resumes = 0;
    std::string heard;
    const auto events = DuriRadiDurozavEventsManager::Get();
    events->OnStartedLookingForRewardedVideoEvent.Add([&] { heard += "started "; });
    events->OnRewardedVideoFoundFromPopupEvent.Add([&] { heard += "found "; });
    events->OnRewardedVideoNotFoundFromPopupEvent.Add([&] { heard += "not-found "; });
    // Each search hands over both outcomes, and the counters run over both searches: two resumes
    // in the end mean one for each.
    const auto search = [&] { screens.ShowWaitForRewardedPopup([&] { ++videos; }, [&] { ++resumes; }); };
    search();
    RunSeconds(1);
    Tap("Close");
    Gone("Close");
    // The exchange empties the text as it reads it, so the second search is judged alone; it has
    // to give "not-found " with no "started " before it.
    EXPECT_EQ(std::exchange(heard, ""), "started ") << "a search left by the player is not a video not found";

    Device::Settings::SetFromText("online", "false");
    search();
    RunSeconds(1);
    EXPECT_EQ(heard, "not-found ") << "offline, the buttons hear at once that there is no video";
    Tap("Ok");
    Gone("Ok");
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(videos, 0);
}

TEST_F(LevelHudTest, BoltsStrikeInTurnReachOneClimaxAndGoBackToTheirPools)
{
    OpenLevel(PlainLevel);
    const auto& pile = TripleMatchGameManager::Instance()->Tiles();
    int climaxes = 0;
    VFXManager::Get()->ActivateLightningBolt(
        {pile.at(0)->Owner(), pile.at(1)->Owner(), pile.at(2)->Owner()}, [&] { ++climaxes; }, false);
    // A score popup runs beside the bolts, so the last count also covers its return to the pool.
    MahjongEventsManager::Get()->OnPlayerScored(120, {270, 180});
    RunSeconds(0.3);
    // The climax must fall between 0.3 and 0.5 seconds, and the longer wait after it shows that
    // three bolts do not bring three climaxes.
    EXPECT_EQ(climaxes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(climaxes, 1);
    RunSeconds(1.1);
    EXPECT_EQ(climaxes, 1);
    EXPECT_TRUE(VFXManager::Get()->Owner()->GetAllInChildren<Ui::Image>().size() == 1) << "only the flash is left";

    // A strike at nothing only flashes: no bolt is heard, and its climax comes at once.
    DezAudioManager::Get()->ToggleAudio(true);
    // Listening begins only after the first strike is over, so its bolts cannot be in this text.
    const auto heard = std::make_shared<std::string>();
    Audio::OnClipStarted().Add([heard](const AudioClip& clip, float) { *heard += clip.Name() + " "; });
    VFXManager::Get()->ActivateLightningBolt(VFXManager::Tiles{}, [&] { ++climaxes; }, false);
    RunSeconds(0.15);
    EXPECT_EQ(climaxes, 2);
    EXPECT_EQ(heard->find("lightning_bolt"), std::string::npos) << *heard;
}

TEST_F(LevelHudTest, ACombosBadgeShowsFromTwoCombosAndTheLastServesAllAbove)
{
    OpenLevel(PlainLevel);
    // The pairs lie on both sides of each limit and fit one combo for every full 30 points: 59
    // gives 1 and no badge, 60 gives 2, 299 gives 9 and 300 gives 10. At 900 the count would be
    // 30, but the badge stays at the tenth.
    const std::pair<float, std::string> cases[] = {{59, "none"},
                                                   {60, "combos/combo_2"},
                                                   {299, "combos/combo_9"},
                                                   {300, "combos/combo_10"},
                                                   {900, "combos/combo_10"}};
    for (const auto& [points, badge] : cases)
    {
        MahjongEventsManager::Get()->OnPlayerScored(points, {270, 600});
        RunFrames(2);
        EXPECT_EQ(ShownComboBadge(), badge) << points << " points";
        // The popup has to be gone before the next score, or the helper could find the old one.
        RunSeconds(3);
        EXPECT_EQ(ShownComboBadge(), "") << "the popup is back in its pool";
    }
}

}
