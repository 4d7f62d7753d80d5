/*
 * Tests the smaller parts around the board: the default removal, shuffling, waiting for several
 * routines, fitting to the screen, and goals. The tests share the `TileBench` fixture, which makes
 * tiles and lets time pass. Where an effect needs time, a test runs frames or seconds before it
 * checks the objects.
 */
#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas_scaler.h"
#include "kit/kit.h"
#include "tile_match/board/board_utilities.h"
#include "tile_match/board/screen/canvas_match_width_height.h"
#include "tile_match/board/screen/safe_area_adjuster.h"
#include "tile_match/board/target_view.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/level_data/behaviour_extensions.h"
#include "tile_match/pile_2d/tile_bench.h"

namespace Tumbletile
{

namespace
{

using BoardHelpers = TileBench;

/// A board that has no removal of its own.
class PlainBoard : public LevelManager
{
public:
    PlainBoard() : LevelManager({{}, {}, {}, {}, {}, {}}) {}

    void OnCreate() override {}
    // The qualified call goes past any override, so the removal under test is the one in
    // `BaseLevelManager`.
    void Vanish(const TileViews& tiles) { BaseLevelManager::AnimateRemoval(tiles); }
};

Task<> Wait(float seconds)
{
    co_await Delay(seconds);
}

TEST_F(BoardHelpers, TheDefaultRemovalSwellsATileAndPutsItAway)
{
    const Tile tile = MakeTile('A');
    SceneObject::Create("Board")->Add<PlainBoard>()->Vanish({tile});
    // The two looks fall within and after the animation: at 0.1 seconds the tile is larger than
    // 0.6, and by 0.4 seconds it has to be inactive.
    RunSeconds(0.1);
    EXPECT_GT(tile->Owner()->LocalScale().x, 0.6f);
    RunSeconds(0.3);
    EXPECT_FALSE(tile->Owner()->ActiveSelf());
}

TEST_F(BoardHelpers, ShuffledTilesOnlyTradePlaces)
{
    TileViews tiles;
    // The places are all different, so comparing the lists shows both that the order changed and
    // that no place was lost or taken twice.
    const std::vector<float> before = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const float x : before)
        tiles.push_back(MakeTile('A', {x, 0}));
    TileViewExtensions::ShufflePositions(tiles);

    std::vector<float> after;
    for (const auto& tile : tiles)
        after.push_back(tile->Owner()->Position().x);
    EXPECT_NE(after, before);
    EXPECT_TRUE(std::ranges::is_permutation(after, before));
}

TEST_F(BoardHelpers, RoutinesRunSideBySideUntilTheLongestEnds)
{
    // One after the other these would take 3 seconds. Side by side they end at 2, so they are
    // still running at 1.9 and done at 2.1.
    const Task<> all = BehaviourExtensions::WaitForAllRoutines(bar, {Wait(2), Wait(1)});
    RunSeconds(1.9);
    EXPECT_FALSE(all.IsDone());
    RunSeconds(0.2);
    EXPECT_TRUE(all.IsDone());
}

TEST_F(BoardHelpers, TheScreenComponentsFollowAWideScreenWithANotch)
{
    Screen::SetSize({1000, 500});
    Screen::SetSafeInsets({.left = 100});
    const auto canvas = Kit::Canvas("Wide", Kit::Layer::Hud);
    canvas.Object()->Add<CanvasMatchWidthHeight>();
    const auto safe = canvas.Child("Safe").Object();
    safe->Add<SafeAreaAdjuster>();
    RunFrames();

    EXPECT_EQ(canvas.Object()->Get<Ui::CanvasScaler>()->MatchWidthOrHeight(), 1);
    // The inset of 100 on a width of 1000 moves the left anchor to 0.1; the other edges have no
    // inset and stay at 0 and 1.
    EXPECT_EQ(Ui::RectTransform::Of(*safe).AnchorMin(), Vector2(0.1f, 0));
    EXPECT_EQ(Ui::RectTransform::Of(*safe).AnchorMax(), Vector2(1, 1));

    // An upright screen keeps the width.
    Screen::SetSize({500, 1000});
    const auto upright = Kit::Canvas("Upright", Kit::Layer::Hud);
    upright.Object()->Add<CanvasMatchWidthHeight>();
    RunFrames();
    EXPECT_EQ(upright.Object()->Get<Ui::CanvasScaler>()->MatchWidthOrHeight(), 0);
}

TEST_F(BoardHelpers, AGoalCountsOnlyItsKindAndHidesWithItsSlotWhenDone)
{
    const auto canvas = Kit::Canvas("Goals", Kit::Layer::Hud);
    const auto slot = canvas.Child("GoalSlot").Object();
    const auto goal = BuildTargetView(slot);
    // The goal wants two tiles of kind 5. Kind 7 leaves the amount at 2, the first 5 leaves goal
    // and slot showing, and the second brings the amount to 0 and hides both.
    goal->SetupView(5, 2, {}, slot);
    goal->OnRemoveTargetTile(7);
    EXPECT_EQ(goal->CurrentAmount(), 2);
    goal->OnRemoveTargetTile(5);
    EXPECT_TRUE(goal->Owner()->ActiveSelf() && slot->ActiveSelf());
    goal->OnRemoveTargetTile(5);
    EXPECT_EQ(goal->CurrentAmount(), 0);
    EXPECT_FALSE(goal->Owner()->ActiveSelf() || slot->ActiveSelf());
    // The undo is counted although the goal's object is inactive by now.
    goal->OnUndoTargetTile(5);
    EXPECT_EQ(goal->CurrentAmount(), 1);
}

}

}
