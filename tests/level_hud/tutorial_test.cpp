/*
 * Plays levels through the tutorials laid over them and checks what the player can see and tap
 * meanwhile. Two plain tests exercise the step sequence and the text splitter without a level. The
 * rest open one through the LevelHudTest fixture, act by tapping or by calling a manager, and then
 * read the bar, the clock, the stock or the completion flags. Order matters: stored preferences
 * and Sower handlers are set up before OpenLevel, while the helpers that count tiles read the live
 * game manager and are called after it.
 */
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect_transform.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/bottom/bottom_hud_button.h"
#include "level_hud/hud_canvas.h"
#include "level_hud/level_fixture.h"
#include "level_hud/top/top_hud.h"
#include "level_hud/tutorial/tutorial_goal_view.h"
#include "level_hud/tutorial/tutorial_manager.h"
#include "level_hud/tutorial/tutorial_messages_module.h"
#include "level_hud/tutorial/tutorial_sequence.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/collectables/collectable_handler.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/goods/constants_dez.h"
#include "runtime/format.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"
#include "ui_toolkit/helpers/rect_transform_adapter.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

int ClickableTiles()
{
    const auto isClickable = [](const auto& tile) { return tile->Clickable(); };
    return static_cast<int>(std::ranges::count_if(TripleMatchGameManager::Instance()->Tiles(), isClickable));
}

// Reads the state of the first button whose owner is named "PauseButton". A missing button throws
// instead of returning false, because false would satisfy a test that expects the pause to be
// shut.
bool PauseIsOpen()
{
    for (const auto& button : World::FindAll<Ui::Button>())
    {
        if (button->Owner()->Name() == "PauseButton")
            return button->IsInteractable();
    }
    throw std::runtime_error("There is no pause button.");
}

/// Puts two tiles of one kind into every level.
struct Sower : Tracked, ICollectableHandler
{
    // Registers its own address, so a Sower must stay where it was built. The array in the streak
    // test keeps to this, since its elements are constructed in place and not copied.
    explicit Sower(Ref<Collectable> sown) : kind(sown) { CollectablesManager::Get()->StartHandler(this); }

    Ref<Collectable> GetCollectable() override { return kind; }
    void NotifyCollectableObtained(int, int) override {}
    // The 2 is the number of tiles asked for, so three sowers ask for six tiles in all.
    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override { return {{kind, 2}}; }

    // Set by the member initialiser before the constructor's body calls StartHandler, so the
    // handler is registered with its kind already in place.
    Ref<Collectable> kind;
};

bool IsComplete(const std::string& tutorial)
{
    // The name is completed to an asset path: "first_game" reads the flag of
    // "tutorials/first_game".
    return AssetLink<TutorialStep>("tutorials/" + tutorial)->isTutorialComplete;
}

/// The tiles on the board or in the bar.
int TilesLeft()
{
    // Counts by activity in the hierarchy and not by the list's length, so a tile that is switched
    // off drops out even while the list still holds it.
    const auto isLeft = [](const auto& tile) { return tile->Owner()->ActiveInHierarchy(); };
    return static_cast<int>(std::ranges::count_if(TripleMatchGameManager::Instance()->Tiles(), isLeft));
}

Vector2 PointOf(const std::string& name)
{
    const auto rects = World::FindAll<Ui::RectTransform>();
    return ScreenPointOf(
        (*std::ranges::find(rects, name, [](const auto& rect) { return rect->Owner()->Name(); }))->Owner());
}

}

TEST(TutorialSequence, StartsAndCompletesOnceAndNotAtAllWhenEmpty)
{
    std::string calls;
    TutorialSequence sequence;
    sequence.OnStart([&] { calls += "start "; });
    sequence.OnComplete([&] { calls += "done "; });
    sequence.AppendOnComplete([&] { calls += "after"; });
    // With no step appended, Play must run neither the start nor the completion actions, and must
    // leave them registered for the second Play below.
    sequence.Play();
    EXPECT_EQ(calls, "");

    sequence.Append([&] { calls += "1 "; });
    sequence.Append([&] { calls += "2 "; });
    sequence.Play();
    // Four calls are more than two steps need. The surplus ones, and the ForceComplete after them,
    // must not run the completion actions again. The expected text also shows that
    // AppendOnComplete adds to the action given to OnComplete instead of replacing it.
    for (int i = 0; i < 4; ++i)
        sequence.Next();
    sequence.ForceComplete();
    EXPECT_EQ(calls, "start 1 2 done after");
}

TEST(TutorialMessages, RevealsMarkupWholeAndNeverHalfACharacter)
{
    using Pieces = std::vector<std::string>;
    // A tagged run is one piece, so no state of the reveal shows an opening tag without its
    // closing one.
    EXPECT_EQ(SplitForReveal("ab<b>cd</b>e"), (Pieces{"a", "b", "<b>cd</b>", "e"}));
    // The first character takes two bytes in UTF-8, and splitting by bytes would show half of it.
    // Angle brackets that form no tag count as ordinary characters.
    EXPECT_EQ(SplitForReveal("¡>a<"), (Pieces{"¡", ">", "a", "<"}));
}

TEST_F(LevelHudTest, TheFirstGameOffersThreeTilesInTurnAndThenFreesTheLevel)
{
    OpenLevel(1);
    EXPECT_FALSE(hub->TimerIsRunning());
    EXPECT_TRUE(TutorialManager::IsTutorialLevel(1));
    EXPECT_EQ(ClickableTiles(), 1);
    TapHand();
    TapHand();
    EXPECT_EQ(TilesInBar(), 2);
    // The third tile completes the triple, so the bar goes from 2 to 0 and not to 3.
    TapHand();
    Gone("TutorialMessage");
    RunSeconds(1);

    EXPECT_EQ(TilesInBar(), 0);
    EXPECT_TRUE(hub->TimerIsRunning());
    EXPECT_TRUE(IsComplete("first_game"));
    TapATile();
    Tap("PauseButton");
    Until("Resume");
}

TEST_F(LevelHudTest, TheHandFollowsItsTileWhenTheWindowChangesShape)
{
    OpenLevel(1);
    // The size changes after the hand is already placed, so a position worked out once at the
    // opening would fail here.
    Screen::SetSize({900, 1200});
    RunSeconds(1);
    const auto tile = std::ranges::find_if(TripleMatchGameManager::Instance()->Tiles(),
                                           [](const auto& each) { return each->Clickable(); });
    // Allows five pixels of difference and compares the horizontal position alone. If the hand has
    // no point to tap, value() throws and the test fails.
    EXPECT_NEAR(Sight::TapPoint("TutorialHand").value().x, Camera::Main()->WorldToScreenPoint((*tile)->GetPosition()).x,
                5);
}

TEST_F(LevelHudTest, TheMessageAndTheArrowFollowTheGoalsWhenTheWindowChangesShape)
{
    OpenLevel(2);
    const auto goal = GameplayManager::Get()->GetTopHud()->GetLastTargetView()->Owner();
    // Measured before the resize. The later check asks for the same distance within one pixel, not
    // for a fixed position.
    const float gap = ScreenPointOf(goal).y - PointOf("TutorialMessage").y;
    Screen::SetSize({540, 1200});
    RunSeconds(1);
    EXPECT_NEAR(ScreenPointOf(goal).y - PointOf("TutorialMessage").y, gap, 1);
    EXPECT_NEAR(PointOf("ArrowPointer").y, ScreenPointOf(goal).y, 1);
}

TEST_F(LevelHudTest, TheSecondLevelShowsTheGoalsAndThenATriple)
{
    OpenLevel(2);
    EXPECT_EQ(ClickableTiles(), 0);
    // The three tiles that it offers lie on top of all the others.
    const auto& pile = TripleMatchGameManager::Instance()->Tiles();
    const auto depth = [](const auto& tile) { return tile->GetPosition().z; };
    // Depth grows away from the viewer, so the largest of the three values belongs to the lowest
    // offered tile. Comparing the others with that one value covers all three.
    const float deepestOffered = std::max({depth(pile.at(0)), depth(pile.at(1)), depth(pile.at(2))});
    EXPECT_TRUE(
        std::all_of(pile.begin() + 3, pile.end(), [&](const auto& tile) { return depth(tile) > deepestOffered; }));
    Tap("TapAnywhere");
    RunSeconds(0.5);
    // After tap 0, tile 0 is in the bar and tile 1 is not; after tap 1, the same holds for tiles 1
    // and 2. The third tap has no next offered tile to compare with.
    for (int i = 0; i < 3; ++i)
    {
        TapHand();
        if (i < 2)
            EXPECT_TRUE(pile.at(i)->IsInBottomBar() && !pile.at(i + 1)->IsInBottomBar()) << "offered in list order";
    }
    RunSeconds(1);

    EXPECT_EQ(TilesInBar(), 0);
    EXPECT_TRUE(IsComplete("second_level"));
    EXPECT_TRUE(hub->TimerIsRunning());
    EXPECT_FALSE(Shows("TutorialDim"));
}

TEST_F(LevelHudTest, UndoIsTaughtAfterAMoveAndTakesItBack)
{
    OpenLevel(3);
    EXPECT_FALSE(Shows("TutorialHand"));
    EXPECT_FALSE(PauseIsOpen()) << "the pause stays shut while the lesson waits for a move";
    // The player's own move comes first, since undo needs something to take back. The clock must
    // still stand after it, until the hand is tapped.
    TapATile();
    EXPECT_EQ(TilesInBar(), 1);
    EXPECT_FALSE(hub->TimerIsRunning());
    TapHand();

    EXPECT_EQ(TilesInBar(), 0);
    EXPECT_TRUE(IsComplete("powerup2"));
    EXPECT_TRUE(hub->TimerIsRunning());
}

// The parameter is a level and an item key. The key serves both as the name in the stock and as
// the name of the tutorial asset.
class PowerUpTutorialTest : public LevelHudTest, public testing::WithParamInterface<std::pair<int, std::string>>
{
};

TEST_P(PowerUpTutorialTest, HoldsTheLevelUntilThePowerUpIsUsed)
{
    const auto [level, item] = GetParam();
    OpenLevel(level);
    // Read after the level opens, so whatever the opening does to the stock is already in the
    // number and the use alone accounts for the one that goes.
    const int owned = Amount(item);
    EXPECT_FALSE(hub->TimerIsRunning());
    EXPECT_EQ(ClickableTiles(), 0);
    TapHand();

    EXPECT_EQ(Amount(item), owned - 1);
    EXPECT_TRUE(IsComplete(item));
    EXPECT_TRUE(hub->TimerIsRunning());
    const auto buttons = GameplayManager::Get()->GetBottomHud()->Owner()->GetAllInChildren<BottomHudButton>();
    EXPECT_TRUE(std::ranges::none_of(
        buttons, [](const auto& button) { return button->State() == BottomHudButtonState::Tutorial; }));
    RunSeconds(2);
    TapATile();
}

// The empty prefix leaves the suite's name bare, and the cases are numbered from 0 in the order
// given here.
INSTANTIATE_TEST_SUITE_P(, PowerUpTutorialTest,
                         testing::Values(std::pair(5, "powerup1"), std::pair(7, "powerup3"), std::pair(9, "freeze")));

TEST_F(LevelHudTest, CollectablesAreTaughtOneByOneAndTheStreakPairTogether)
{
    const auto database = CollectablesManager::CollectablesDatabase();
    // The gem's handler is registered between the two streak ones, so the pair is not taught
    // together merely for being neighbours.
    const Sower sowers[] = {Sower(database->streakCollectables.at(0)), Sower(database->gemCollectable),
                            Sower(database->streakCollectables.at(1))};
    OpenLevel(24);
    EXPECT_EQ(ClickableTiles(), 1);
    EXPECT_TRUE(hub->TimerIsRunning());
    EXPECT_TRUE(Shows("TutorialDim"));
    TapHand();
    // Two taps finish three tutorials. The gem is still open after the first, so that tap belonged
    // to the streak pair.
    EXPECT_FALSE(IsComplete("collectable_gem"));
    TapHand();
    Gone("TutorialMessage");
    RunSeconds(2);

    for (const char* tutorial : {"collectable_gem", "collectable_lightning", "collectable_clock"})
        EXPECT_TRUE(IsComplete(tutorial)) << tutorial;
    TapATile();
}

TEST_F(LevelHudTest, TheChosenBoostersWorkWhileACollectableIsTaughtAndTheClockRuns)
{
    for (const char* key : {ConstantsDEZ::BOOSTER1_KEY, ConstantsDEZ::BOOSTER2_KEY})
        Prefs::SetString(Format("{0}_InventoryItem", key),
                         R"({"CurrentAmount": 3, "UserCurrentlyHasUnlimited": false, "Active": true})");
    const Sower gems(CollectablesManager::CollectablesDatabase()->gemCollectable);
    OpenLevel(24);
    const auto level = hub->CurrentLevelRuntimeData();
    // Taken before the boosters have had time to play. Three triples are 3 x 3 = 9 tiles, hence
    // the difference checked below.
    const int dealt = static_cast<int>(TripleMatchGameManager::Instance()->Tiles().size());
    RunSeconds(3);

    EXPECT_TRUE(Shows("TutorialHand"));
    EXPECT_EQ(TilesLeft(), dealt - 9) << "the lightning makes three triples";
    const float remaining = level->TimeRemaining();
    // Of the 30 seconds added, up to about 3 have run off by now, which leaves about 27; the bound
    // of 25 gives some slack.
    EXPECT_GT(remaining, level->adjustedLevelTime + 25) << "thirty seconds are added";
    RunSeconds(2);
    EXPECT_NEAR(level->TimeRemaining(), remaining - 2, 0.1f) << "the clock runs while the lesson waits";
    EXPECT_EQ(Amount(ConstantsDEZ::BOOSTER1_KEY), 2);
    EXPECT_EQ(Amount(ConstantsDEZ::BOOSTER2_KEY), 2);
}

TEST_F(LevelHudTest, AMessageOverThePowerUpsKeepsTheirTapsFromThem)
{
    const Sower gems(CollectablesManager::CollectablesDatabase()->gemCollectable);
    OpenLevel(24);
    Until("TutorialMessage");
    // Gives the power-up a stock, because with nothing to spend an unchanged amount would prove
    // little.
    SetAmount("powerup1", 2);
    for (const char* button : {"MagnetButton", "UndoButton", "ShuffleButton", "FreezeButton"})
        EXPECT_FALSE(Sight::TapPoint(button)) << button << " can be tapped through the message";

    // Taps the bare screen point, since the covered button offers no tap point of its own. Neither
    // the power-up nor a tile beneath may react.
    TapAt(PointOf("MagnetButton"));
    RunSeconds(1);
    EXPECT_EQ(Amount("powerup1"), 2);
    EXPECT_EQ(TilesInBar(), 0);
}

TEST_F(LevelHudTest, APauseInATutorialDoesNotStartTheCountdown)
{
    OpenLevel(5);
    hub->PauseGame();
    Tap("Resume");
    RunSeconds(0.5);
    EXPECT_FALSE(hub->TimerIsRunning());
    TapHand();
    EXPECT_TRUE(hub->TimerIsRunning());
}

TEST_F(LevelHudTest, QuittingDuringATutorialTakesItAllAway)
{
    OpenLevel(5);
    Until("TutorialHand");
    hub->PauseGame();
    Tap("Quit");
    Tap("QuitLevel");
    Gone("QuitLevel");
    // Leaves time for a delayed step of the tutorial to appear after the level has gone.
    RunSeconds(1.5);

    EXPECT_FALSE(hub->LevelIsActive());
    for (const char* part : {"TutorialMessage", "TutorialHand", "TutorialDim"})
        EXPECT_FALSE(Shows(part)) << part;
}

TEST_F(LevelHudTest, SkippingEndsTheTutorialAndFreesTheLevel)
{
    OpenLevel(5);
    MahjongEventsManager::Get()->SkipTutorial();
    Gone("TutorialMessage");
    EXPECT_TRUE(hub->TimerIsRunning());
    TapATile();
}

TEST_F(LevelHudTest, PreviewsShowUntilAllIsHidden)
{
    OpenLevel(12);
    auto& messages = TutorialManager::Get()->Messages();
    const TutorialMessagesModule::Preview preview{.target =
                                                      TripleMatchGameManager::Instance()->Tiles().front()->Owner()};
    // Gives an empty rectangle for a name that is not visible. Against a width of 0 the "wider
    // than" check would pass by itself, so each use follows an Until for that name.
    const auto rectOf = [](const std::string& name) {
        for (const Ui::VisibleItem& item : Ui::ListVisible())
        {
            if (item.name == name)
                return item.rect;
        }
        return Rect{};
    };
    const auto textRect = [] { return World::Find<RectTransformAdapter>()->Transform().ScreenRect(); };
    messages.TestRectMessage(preview);
    Until("TutorialMessage");
    EXPECT_FALSE(Shows("MascotParent"));
    EXPECT_GT(textRect().width, rectOf("TutorialMessage").width * 0.8f) << "without the mascot the text spans the band";

    // With it, the text makes room for it.
    messages.TestRectMessageMascot(preview);
    Until("MascotParent");
    EXPECT_FALSE(textRect().Overlaps(rectOf("MascotParent")));
    // The two bounds do not meet: in a band 1000 wide the text exceeds 800 without the mascot and
    // stays below 750 with it.
    EXPECT_LT(textRect().width, rectOf("TutorialMessage").width * 0.75f);

    messages.TestTransform(preview);
    messages.TestArrowRectTransform(preview);
    const auto parts = {"MascotParent", "TutorialBalloon", "MessageArrow"};
    for (const char* part : parts)
        Until(part);
    messages.HideAll();
    for (const char* part : parts)
        Gone(part);
}

TEST_F(LevelHudTest, AMessageIsRevealedLetterByLetterAndTakesOneTap)
{
    OpenLevel(12);
    int taps = 0;
    auto& messages = TutorialManager::Get()->Messages();
    const auto target = TripleMatchGameManager::Instance()->Tiles().front()->Owner();
    messages.ShowRectMessage("pause_title", -300, false, true, [&] { ++taps; });
    messages.ShowBalloonWithGoalsMessage("pause_quit", "quit_stay", {{Sprite::Emoji("🍓"), Sprite::Load("tile")}},
                                         target, BalloonPivot::BOTTOM_CENTER, TutorialMessagesModule::Distance::MEDIUM);
    // Waiting for the first three letters before the whole word catches the text part way through
    // its reveal.
    Until("Pau");
    Until("Paused");
    EXPECT_TRUE(Shows("Keep playing"));
    Tap("TutorialMessage");
    Tap("TutorialMessage");
    EXPECT_EQ(taps, 1) << "the band's action runs on the first tap only";
    messages.HideAll();
    Gone("TutorialMessage");
    EXPECT_FALSE(Shows("Keep playing"));

    // A later balloon shows its own goals only.
    messages.ShowBalloonWithGoalsMessage("pause_quit", "quit_stay", {{Sprite::Emoji("🍋"), Sprite::Load("tile")}},
                                         target, BalloonPivot::BOTTOM_CENTER, TutorialMessagesModule::Distance::MEDIUM);
    RunFrames(2);
    // Each balloon is given one goal, so a view left over from the first would make this 2.
    EXPECT_EQ(messages.Owner()->GetAllInChildren<TutorialGoalView>().size(), 1u);
}

}
