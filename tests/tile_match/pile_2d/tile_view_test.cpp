/*
 * Drives tile views, their pool and the picking of tiles by touch or mouse on the small bench of
 * camera, bar and loose tiles. Time moves only when a test runs frames or seconds, so each test
 * sets up a movement or an input, lets frames pass and then looks at positions, callbacks or
 * outlines. The picking tests add a picker and turn world positions into screen points through the
 * bench's camera.
 */
#include "engine/input/input_feed.h"
#include "engine/render/line_renderer.h"
#include "kit/canvases.h"
#include "level_hud/effects/krl_audio.h"
#include "tile_match/pile_2d/input/platform_input_tile_system.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"
#include "tile_match/pile_2d/tile_bench.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{
namespace
{

TEST_F(TileBench, ASecondFlightOnlyChangesTheDestinationAndTheCallback)
{
    const Tile tile = MakeTile('A');
    std::string arrivals;
    tile->SetTarget({3, 0});
    tile->AnimateTile([&] { arrivals += "first"; }, false);
    RunFrames(3);
    tile->SetTarget({0, -2});
    tile->AnimateTile([&] { arrivals += "second"; }, false);
    // An empty callback does not replace the one that is waiting: "second" must still be called.
    tile->AnimateTile({}, false);
    RunSeconds(0.85);

    EXPECT_EQ(arrivals, "second");
    EXPECT_EQ(tile->GetPosition(), Vector3(0, -2));
}

TEST_F(TileBench, AStoppedGlideJumpsToItsEndAndANudgeStaysWhereItIs)
{
    const Tile gliding = MakeTile('A');
    const Tile nudged = MakeTile('B');
    nudged->SetPositionRotation({}, -90);
    gliding->AnimateSequence({1, 0}, 40, 1, {});
    nudged->StartAnimation({1, 0}, -80, 1);
    RunSeconds(0.25);
    gliding->StopAnimating();
    nudged->StopAnimating();
    // The glide was only a quarter done, yet stopping it puts the tile at the end, x = 1.
    EXPECT_EQ(gliding->GetPosition().x, 1);

    gliding->SetPositionRotation({5, 0}, 0);
    // A full second more would let a leftover animation pull the tile away from 5.
    RunSeconds(1);
    EXPECT_EQ(gliding->GetPosition().x, 5);
    // The nudge is linear: a quarter of the way from 0 to 1 is 0.25, and from -90 to -80 degrees
    // it is -87.5. The tolerances leave room for whole frames.
    EXPECT_NEAR(nudged->GetPosition().x, 0.25f, 0.04f);
    EXPECT_NEAR(nudged->GetSignedRotation(), -87.5f, 0.5f);
    EXPECT_NEAR(nudged->GetRotation(), 87.5f, 0.5f);
}

TEST_F(TileBench, ThePoolHandsBackCleanTilesOnceEach)
{
    YetAnotherObjectPooler<TripleMatch2D::TileView> pool({TripleMatch2D::BuildTileView, 1}, {}, true);
    const Tile tile = pool.GetObject(true);
    // The pool holds a single tile and does not grow, so a second request comes back empty.
    EXPECT_FALSE(pool.GetObject(true));
    bool arrived = false;
    tile->SetInBottomBar(true);
    tile->SetTarget({3, 0});
    tile->AnimateTile([&] { arrived = true; }, false);

    pool.Return(tile, false);
    // The tile is already back, so this returns it a second time. If the pool then listed it
    // twice, the last request below would hand out the same tile again.
    pool.ReturnAll(false);
    RunSeconds(1);

    // Returning a tile in flight drops its callback along with its state in the bar.
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(tile->IsTileEligibleForMovement());
    EXPECT_EQ(pool.GetObject(true), tile);
    EXPECT_FALSE(pool.GetObject(true));
}

class PickingTest : public TileBench
{
protected:
    // Tiles in these tests lie at a height of 0, so x alone picks the point.
    Vector2 OnScreen(float x) const { return camera->WorldToScreenPoint({x, 0}).XY(); }

    Ref<TripleMatchRaycastLogic> picker =
        SceneObject::Create("Picker")->Add<TripleMatchRaycastLogic>(TripleMatchRaycastLogic::Wiring());
};

TEST_F(PickingTest, TheTopTileInReachWinsUnlessTheFingerIsOnAPictureThatWaitsInTheBar)
{
    // The top tile's left edge is at 0.03, within the touch's radius.
    const Tile under = MakeTile('A', {0, 0, 0});
    // The smaller z puts this tile on top.
    const Tile top = MakeTile('B', {0.39f, 0, -0.01f});
    EXPECT_FALSE(picker->GetTileFromTouch(OnScreen(2)));
    EXPECT_EQ(picker->GetTileFromTouch(OnScreen(0)), top);

    picker->SetRaycastCollisionMethod(RaycastCollisionMethod::Default);
    // The default method goes by what lies exactly under the point, and the top tile begins only
    // at 0.03.
    EXPECT_EQ(picker->GetTileFromTouch(OnScreen(0)), under);

    picker->SetRaycastCollisionMethod(RaycastCollisionMethod::NewMethod);
    // The bar now holds an A and the finger is right on an A, which outweighs the top tile within
    // reach.
    Insert('A');
    EXPECT_EQ(picker->GetTileFromTouch(OnScreen(0)), under);
}

TEST_F(PickingTest, ATapIsOnTheTileUnderTheFingerAtItsRelease)
{
    BuildAudioManager()->Owner()->Add<KrlAudio>();
    const Tile left = MakeTile('A', {-1, 0});
    const Tile right = MakeTile('B', {1, 0});
    std::vector<Tile> taps;
    const auto pick = [&](Vector2 point) { return picker->GetTileFromTouch(point); };
    const auto note = [&](Tile tile) { taps.push_back(tile); };
    MobileInputTileSystem finger(pick, note);
    EditorInputTileSystem mouse(pick, note);
    const auto blocker = Kit::Blocker(Kit::Canvas("Popup", Kit::Layer::Popups)).Object();

    for (APlatformInputTileSystem* input : std::array<APlatformInputTileSystem*, 2>{&finger, &mouse})
    {
        // The frame comes first so that the fed input is current when Tick reads it. The input
        // systems are plain objects here and the test has to tick them itself.
        const auto tick = [&] {
            RunFrames();
            input->Tick();
        };
        // The second pass starts with the taps of the first and with its blocker still active.
        taps.clear();
        blocker->SetActive(false);
        InputFeed::PressPointer(OnScreen(-1));
        tick();
        EXPECT_TRUE(left->Outlined());
        InputFeed::MovePointer(OnScreen(1));
        tick();
        EXPECT_TRUE(right->Outlined() && !left->Outlined());
        InputFeed::ReleasePointer(OnScreen(1));
        tick();
        EXPECT_EQ(taps, std::vector{right});

        // A touchpad's click can begin and end between two frames.
        InputFeed::PressPointer(OnScreen(-1));
        InputFeed::ReleasePointer(OnScreen(-1));
        tick();
        // The press and the release may be handled in separate ticks, so the click is given two.
        tick();
        EXPECT_EQ(taps, (std::vector{right, left}));

        InputFeed::PressPointer(OnScreen(-1));
        tick();
        blocker->SetActive(true);
        tick();
        InputFeed::ReleasePointer(OnScreen(-1));
        tick();
        // A popup that opens during the press cancels it: no third tap is noted and the outline
        // goes.
        EXPECT_EQ(taps.size(), 2);
        EXPECT_FALSE(left->Outlined());
    }
}

TEST_F(PickingTest, TheDebugCircleIsClosed)
{
    const auto points = picker->DrawCircle({1, 2}, 0.5f, Color::White())->Get<LineRenderer>()->Positions();
    EXPECT_LT(Distance(points.front(), points.back()), 0.001f);
    // Point 90 is a quarter turn, straight above the centre at 2 + 0.5, which fits one point for
    // each degree.
    EXPECT_LT(Distance(points.at(90), Vector3(1, 2.5f)), 0.001f);
}

}
}
