/*
 * Plays whole levels on the pile, and one on a layered board, by taps, power-ups, a revive and a
 * closing, then checks the bar, the pile and the game state. A test opens a level, takes tiles and
 * runs time forward so that the animations can end. Checks made before time runs show what a tap
 * decides at once, those after it what the player finally sees. Tiles are picked by their role on
 * the dealt board and not by fixed ids.
 */
#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "metagame/level/level_runtime_data.h"
#include "support/game_journals.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/gameplay/firebase_custom_keys.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/level_test.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/layered/layer.h"
#include "tile_match/level_data/layered/tile_settings.h"
#include "tile_match/level_data/settings_configuration.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"
#include "tile_match/pile_2d/match_duck_animation.h"
#include "ui_toolkit/footer/banner_height_provider.h"

namespace Tumbletile
{
namespace
{

class GameplayTest : public LevelTest
{
protected:
    /// Takes a tile for each letter, in one frame. Each letter stands for another kind of filler.
    void TakeAll(std::string_view letters)
    {
        for (const char letter : letters)
        {
            // The board is listed afresh for each letter, and the loop ends right after a take,
            // because that take changes the board. On a board of kinds 5, 8, 5 the letters "ABA"
            // bind A to 5 and B to 8, then take the second 5. A letter that finds no tile is
            // passed over without a failure.
            for (const Tile& tile : OnBoard())
            {
                // A kind that some letter already holds is not new, so two letters never share
                // one. Goals and collectables are never bound to a letter.
                const bool isNewKind = !tile->IsTarget() && !tile->IsCollectable() &&
                                       std::ranges::count(_kinds, tile->SharedId(), &Kinds::value_type::second) == 0;
                // This leaves a letter that already has a kind as it is, so later tiles of a new
                // kind cannot rebind it.
                if (isNewKind)
                    _kinds.try_emplace(letter, tile->SharedId());
                if (_kinds.contains(letter) && _kinds.at(letter) == tile->SharedId())
                {
                    Take(tile);
                    break;
                }
            }
        }
    }

    /// The lightning's are number 0, the clock's 1 and the gem's 2.
    static Tile Token(int number)
    {
        // The list needs a name, since the search returns an iterator into it. The token must
        // still be on the board, because the result is used without a check.
        const auto tiles = OnBoard();
        return *std::ranges::find(tiles, Constants::FirstCollectableSharedId + number,
                                  [](const Tile& tile) { return tile->SharedId(); });
    }

    // Tiles of a finished triple count until they have left the bar, so the number can be above
    // seven for a moment.
    static int TilesInBar() { return static_cast<int>(Bar().GetCurrentTilesViews().size()); }

    static Vector2 OnScreen(const ITileView& tile)
    {
        return Camera::Main()->WorldToScreenPoint(tile.Owner()->Position()).XY();
    }

private:
    using Kinds = std::map<char, int>;
    // Kept for the whole test, so a letter stands for the same kind in each later TakeAll.
    Kinds _kinds;
};

TEST_F(GameplayTest, ASeventhTileLosesUnlessATripleIsLeaving)
{
    OpenLevel(100);
    // The seventh tile completes the triple of A, so the level goes on with B, C, D and E as the
    // tiles that stay.
    TakeAll("BCDEAAA");
    // B and C fit in as the eighth and ninth tile beside the triple that is still leaving, and D
    // finds no room.
    TakeAll("BCD");
    EXPECT_EQ(TilesInBar(), 9) << "the tenth tap is refused";
    EXPECT_FALSE(Gameplay().IsGameEnded());

    RunSeconds(1.5);
    EXPECT_EQ(TilesInBar(), 6);
    // The bar holds B, B, C, C, D, E. A second D makes seven with no triple among them.
    TakeAll("D");
    EXPECT_EQ(State(), GameFlowState::LevelLost);
    // The loss is decided at the tap, but the state moves on only when the losing move has been
    // shown.
    RunSeconds(1);
    EXPECT_EQ(State(), GameFlowState::LevelVisualyCompleted);
}

TEST_F(GameplayTest, AnUndoBreaksUpATripleThatHasNotLandedYet)
{
    OpenLevel(100);
    TakeAll("AAA");
    // No time has run since the third tap, so the triple is complete in the bar but still under
    // way when the undo takes one tile out of it.
    Gameplay().ApplyPowerUp2();
    EXPECT_FALSE(isInputOn);
    RunSeconds(1.5);

    EXPECT_TRUE(isInputOn);
    ASSERT_EQ(TilesInBar(), 2);
    // The two that stay must be released by the triple that was to clear them, and the next A then
    // completes them as usual. Once cleared, they leave nothing to undo.
    EXPECT_EQ(Bar().GetCurrentTilesViews().front()->CurrentManipulatedBy(), TileViewManipulator::NONE);
    TakeAll("A");
    RunSeconds(1.5);
    EXPECT_EQ(TilesInBar(), 0);
    EXPECT_FALSE(Gameplay().HaveAvailableUndoMoves());
}

// A revive after a full bar flies the tiles back to the board above the whole pile: painted over every tile they
// overlap and within reach of a tap, though each was taken from under others.
TEST_F(GameplayTest, TilesPutBackByAReviveLieOnTopOfThePileWhereATapTakesThem)
{
    OpenLevel(100);
    std::set<int> returned;
    std::set<int> kinds;
    for (int taken = 0; taken < 7; ++taken)
    {
        for (const Tile& tile : OnBoard())
        {
            // Only covered tiles are taken, so a place on top afterwards can come from the revive
            // alone. Seven different kinds make sure that no triple saves the bar and the seventh
            // take loses.
            const bool covered = !Pile().FindOverlapTiles(*tile, FindTilesQueryType::Above).empty();
            if (covered && !tile->IsTarget() && !tile->IsCollectable() && !kinds.contains(tile->SharedId()))
            {
                kinds.insert(tile->SharedId());
                returned.insert(tile->UniqueId());
                Take(tile);
                break;
            }
        }
        // Until the tiles drawn into the gap have come to rest.
        RunSeconds(1);
    }
    ASSERT_EQ(returned.size(), 7u);
    // The revive is answered only after the losing move has played out. Input and the timer must
    // then both be back before any place is checked.
    RunUntil([] { return State() == GameFlowState::LevelVisualyCompleted; }, "the end of the losing move", 3);
    screens.revive(true, false);
    RunUntil([this] { return isInputOn && DataManager::Get()->TimerIsRunning(); }, "the revive", 3);
    RunSeconds(1);

    const auto paintedAt = [](const Tile& tile) {
        return tile->Owner()->GetInChildren<SpriteRenderer>()->GetSortKey();
    };
    Tile top;
    for (const Tile& tile : Pile().Tiles())
    {
        if (!returned.contains(tile->UniqueId()))
            continue;
        SCOPED_TRACE("tile " + std::to_string(tile->UniqueId()));
        ASSERT_FALSE(tile->IsInBottomBar());
        for (const Tile& other : Pile().FindOverlapTiles(*tile, FindTilesQueryType::All))
        {
            // Returned tiles may overlap each other, so the painting order is asked for only
            // against tiles that never left the pile.
            if (!returned.contains(other->UniqueId()))
                EXPECT_GT(paintedAt(tile), paintedAt(other)) << "over tile " << other->UniqueId();
        }
        // The middle of a returned tile may lie under another returned one, so either is a valid
        // pick here.
        const Tile picked = TripleMatchRaycastLogic::Instance()->GetTileFromTouch(OnScreen(*tile));
        EXPECT_TRUE(picked && returned.contains(picked->UniqueId()));
        // A smaller z lies nearer to the player, so this keeps the topmost of the returned tiles.
        if (!top || tile->GetPosition().z < top->GetPosition().z)
            top = tile;
    }
    // The last one back lies above them all, and a tap on its middle takes it.
    const Vector2 middle = OnScreen(*top);
    EXPECT_EQ(TripleMatchRaycastLogic::Instance()->GetTileFromTouch(middle), top);
    TapAt(middle);
    RunSeconds(1);
    EXPECT_TRUE(top->IsInBottomBar());
    EXPECT_EQ(TilesInBar(), 1);
}

TEST_F(GameplayTest, ATriplesPointsRiseJustLeftOfAndAboveTheTileThatCompletedIt)
{
    OpenLevel(100);
    std::vector<Tile> triple;
    for (const Tile& tile : OnBoard())
    {
        // The first tile that is no collectable sets the kind, goal or filler, and the rest have
        // to match it.
        if (!tile->IsCollectable() && (triple.empty() || tile->SharedId() == triple[0]->SharedId()))
            triple.push_back(tile);
    }
    ASSERT_GE(triple.size(), 3u);
    // Exactly three are taken, so that triple[2] is the one that completes the triple.
    triple.resize(3);
    std::vector<Vector2> scored;
    Vector2 expected;
    Vector2 tile;
    Listen(SceneObject::Create("ScoreWatch"), MahjongEventsManager::Events().onPlayerScoredFirstEvent,
           [&](Vector2 point) {
               scored.push_back(point);
               // The places are worked out inside the listener because the tile keeps moving. A
               // place read after the run would belong to another moment than the score.
               const Vector3 place = triple[2]->Owner()->Position() + Vector3(-0.45f, 0.6f, 0);
               expected = Camera::Main()->WorldToScreenPoint(place).XY();
               tile = OnScreen(*triple[2]);
           });

    for (const Tile& tile : triple)
        Take(tile);
    RunSeconds(1.5);

    ASSERT_EQ(scored.size(), 1u) << "only the move that completes the triple scores";
    EXPECT_LT(Distance(scored[0], expected), 0.5f);
    // The screen's y rises.
    EXPECT_LT(scored[0].x, tile.x);
    EXPECT_GT(scored[0].y, tile.y);
}

TEST_F(GameplayTest, ACollectableCountsOnlyWhenItsTapIsAccepted)
{
    OpenLevel(100);
    // Three pairs fill six places without a triple, so the gem becomes the seventh tile and the
    // second gem is one too many.
    TakeAll("AABBCC");
    const Tile gem = Token(2);
    Take(gem);
    Take(Token(2));
    EXPECT_EQ(TilesInBar(), 7);
    RunSeconds(1.5);

    // Two gems were tapped, but the refused one adds nothing to the amount. The accepted one then
    // leaves the bar by itself, so the seventh place is free again and the level is not lost.
    EXPECT_EQ(DataManager::Get()->GetCollectedCollectableAmount(*gem->GetCollectableOnTile()), 1);
    EXPECT_EQ(TilesInBar(), 6);
    EXPECT_FALSE(Gameplay().IsGameEnded());
}

TEST_F(GameplayTest, ATapDrawsTheTilesOnTopIntoTheGapAndBarelyStirsThoseUnderIt)
{
    OpenLevel(5);
    Tile taken;
    TripleMatch2D::Pile onTop;
    TripleMatch2D::Pile under;
    for (const Tile& tile : OnBoard())
    {
        onTop = Pile().FindOverlapTiles(*tile, FindTilesQueryType::Above);
        under = Pile().FindOverlapTiles(*tile, FindTilesQueryType::Bellow);
        // Both lists must have tiles in them, or the loops at the end would check nothing. Leaving
        // the loop here also keeps the lists that belong to the chosen tile.
        if (!tile->IsCollectable() && !onTop.empty() && !under.empty())
        {
            taken = tile;
            break;
        }
    }
    ASSERT_TRUE(taken);
    const Vector2 gap = taken->GetPosition().XY();
    std::map<int, Vector2> before;
    // All places are noted before the take, since the pile starts to move with it.
    for (const Tile& tile : Pile().Tiles())
        before[tile->UniqueId()] = tile->GetPosition().XY();

    Take(taken);
    RunSeconds(1);

    for (const Tile& tile : onTop)
    {
        const Vector2 start = before.at(tile->UniqueId());
        // Tiles on top move between 0.099 and 0.201 units, and towards the gap. Those underneath
        // move a tenth of that.
        EXPECT_NEAR(Distance(start, tile->GetPosition().XY()), 0.15f, 0.051f);
        EXPECT_LT(Distance(gap, tile->GetPosition().XY()), Distance(gap, start));
    }
    for (const Tile& tile : under)
        EXPECT_NEAR(Distance(before.at(tile->UniqueId()), tile->GetPosition().XY()), 0.015f, 0.0051f);
}

TEST_F(GameplayTest, TheClockAddsTimeAndTheLightningStrikesATriple)
{
    OpenLevel(100);
    const auto level = DataManager::Get()->CurrentLevelRuntimeData();
    const float timeBefore = level->TimeRemaining();
    const std::size_t tilesBefore = OnBoard().size();

    Take(Token(0));
    Take(Token(1));
    RunSeconds(4);

    // Four seconds run off and the clock gives ten, so six more than before remain.
    EXPECT_NEAR(level->TimeRemaining(), timeBefore - 4 + 10, 0.1f);
    // The two tokens are gone, and so are the three tiles that the lightning struck.
    EXPECT_EQ(OnBoard().size(), tilesBefore - 2 - 3);
    EXPECT_FALSE(Gameplay().HaveAvailableUndoMoves());
}

TEST_F(GameplayTest, AMagnetThatFindsNoTripleGivesInputBack)
{
    OpenLevel(100);
    // The goals are listed before the loop changes the flags. Only the first of them then stays on
    // the board, so the magnet gets one tile where it wants three.
    const TileDataList records = Gameplay().KrlLevelRuntimeData().layerData.at(0)->GetTargetTilesInBoard();
    for (const auto& record : Gameplay().KrlLevelRuntimeData().layerData.at(0)->GetTilesInBoard())
        record->isInBoard = record == records.front();

    Gameplay().ApplyPowerUp1();

    EXPECT_EQ(TilesInBar(), 1);
    // No time has run since the magnet, so input must be back at once and not at the end of some
    // animation that a triple would have had.
    EXPECT_TRUE(isInputOn);
}

TEST_F(GameplayTest, AMagnetPassesOverATripleThatIsLeavingAndOverTheFirstMagnetsKind)
{
    OpenLevel(100);
    // The list is held for the whole test, so the loop can take tiles without disturbing what it
    // walks over. It may include tiles in the bar, hence the check on each one.
    const auto tiles = Pile().Tiles();
    const auto target = *std::ranges::find_if(tiles, [](const Tile& tile) { return tile->IsTarget(); });
    int taken = 0;
    for (const Tile& tile : tiles)
    {
        if (tile->SharedId() == target->SharedId() && taken < 3 && !tile->IsInBottomBar())
        {
            Take(tile);
            ++taken;
        }
    }
    ASSERT_EQ(TilesInBar(), 3);

    // Each magnet starts a kind of its own: the tapped triple and the first magnet's tiles are spoken for.
    Gameplay().ApplyPowerUp1();
    Gameplay().ApplyPowerUp1();
    // Three tapped tiles and three from each magnet, none of which has left the bar yet.
    EXPECT_EQ(TilesInBar(), 9);
    RunSeconds(4);

    // The bar empties only if each magnet brought three of one kind. A magnet that added to a kind
    // already complete would leave odd tiles behind.
    EXPECT_EQ(TilesInBar(), 0);
    EXPECT_TRUE(isInputOn);
}

TEST_F(GameplayTest, CrashReportsNameTheLastTileAndWhoTookIt)
{
    using enum TileSelectionInfo;
    OpenLevel(100);
    const Tile tile = Pile().Tiles().front();
    const auto keyFor = [&](TileSelectionInfo info) {
        FirebaseCustomKeys::SetLastTileSelectedValue(*tile, info);
        RunSeconds(0.1);
        return CrashReports("key", "last_tile_selected").back();
    };

    const std::string named = Format("id:{0}, sharedId:{1}, selectionInfo:", tile->UniqueId(), tile->SharedId());
    EXPECT_EQ(keyFor(USER_TAP), named + "normal");
    EXPECT_EQ(keyFor(MAGNET), named + "hint");
    // The selection info is a set of flags. A revive outranks a magnet when both are set, and the
    // lightning flags have no word of their own, so they read as a normal tap.
    EXPECT_EQ(keyFor(REVIVE | MAGNET), named + "revive");
    EXPECT_EQ(keyFor(LIGHTNING_BOLT | SUPER_LIGHTNING_BOLT), named + "normal");
    EXPECT_EQ(CrashReports("key", "is_endless").back(), "False");
}

TEST_F(GameplayTest, ALevelIsAboveItsCompletionThresholdWhileThatShareOfTargetsIsMissing)
{
    OpenLevel(100);
    const auto settings = SettingsConfiguration::Get();
    const int threshold = settings->targetItemsThreshold;
    const auto percentMissing = [] { return LevelManager::Get()->GetCurrentTargetItemsPercent(); };
    EXPECT_EQ(percentMissing(), 100);

    const auto tiles = Pile().Tiles();
    const int kind = (*std::ranges::find_if(tiles, [](const Tile& tile) { return tile->IsTarget(); }))->SharedId();
    int taken = 0;
    for (const Tile& tile : tiles)
    {
        if (tile->SharedId() == kind && taken < 3)
        {
            Take(tile);
            ++taken;
        }
    }
    const auto& goals = LevelManager::Get()->GetTargetTiles();
    int total = 0;
    for (const auto& [goal, amount] : goals)
        total += amount;
    // The share counts down at the tap, with no time run. With 36 goals in all, 33 * 100 / 36
    // gives 91 and not 92.
    ASSERT_EQ(percentMissing(), (total - 3) * 100 / total) << "rounded down";

    // A share equal to the threshold still counts as above it. One point more on the threshold
    // tips the answer.
    settings->targetItemsThreshold = percentMissing();
    EXPECT_TRUE(Gameplay().LevelIsAboveCompletionThreshold());
    settings->targetItemsThreshold = percentMissing() + 1;
    EXPECT_FALSE(Gameplay().LevelIsAboveCompletionThreshold());
    // The settings object is not the test's own, so the old threshold goes back in.
    settings->targetItemsThreshold = threshold;
}

TEST_F(GameplayTest, TheMascotCheersOnlyAPerfectWinFromTheSeventhLevelOn)
{
    OpenLevel(100);
    const auto duck = World::Find<MatchDuckAnimation>();
    const auto canvas = duck->Owner()->Get<Ui::Canvas>();
    const auto level = DataManager::Get()->CurrentLevelRuntimeData();
    // Each refused case misses one condition only. The case that cheers comes last, so the
    // refusals are not checked on a canvas that an earlier round has enabled.
    for (const auto& [number, stars, cheers] : {std::tuple{6, 3, false}, {7, 2, false}, {7, 3, true}})
    {
        level->globalLevelIndex = number;
        level->stars = stars;
        // This call judges the level and OnShow acts on the verdict, so it has to come first in
        // each round.
        duck->ShouldShowDuckAnimation(level);
        duck->OnShow();
        EXPECT_EQ(canvas->Enabled(), cheers) << "level " << number << " with " << stars << " stars";
    }
}

TEST_F(GameplayTest, ClosingALevelDropsItsAnimationsAndLiftsItsBannerBan)
{
    OpenData();
    Prefs::SetInt(BannerHeightProvider::CachedFooterHeightKey, 0);
    OpenLevel(100);
    TakeAll("AAA");
    Gameplay().ApplyPowerUp3();
    // A triple, a power-up and a lightning effect are all under way when the level closes, since
    // no time runs in between.
    Gameplay().LightningEffect(2);
    std::vector<std::string> lifted;
    // Added once the level is open, so the list holds just the bans lifted from here on.
    AdVisibilityBanManager::OnVisibilityBanRemoved().Add(
        [&](ZQAdType, const AdVisibilityBan& ban) { lifted.push_back(ban.BanReason()); });

    Gameplay().CloseLevel();

    EXPECT_EQ(lifted, std::vector<std::string>{"Ban to not readjust UI during gameplay. Only for this level."});
    EXPECT_TRUE(isInputOn);
    // Three seconds give anything still running the chance to bring a tile back or touch one that
    // is gone.
    RunSeconds(3);
    EXPECT_TRUE(Pile().Tiles().empty());
    EXPECT_EQ(TilesInBar(), 0);
}

TEST_F(GameplayTest, OnlyATestDeviceHasAButtonThatShufflesThePileForFree)
{
    const auto places = [] {
        std::vector<Vector2> places;
        for (const Tile& tile : OnBoard())
            places.push_back(tile->GetPosition().XY());
        return places;
    };
    // The file is written before the level opens, so the device already counts as a test device
    // when the controls are set up.
    DataFolder::Write("device.json", R"({"test_device": true})");
    OpenLevel(100);
    const std::vector<Vector2> before = places();

    Tap("ShuffleAllButton");
    EXPECT_FALSE(isInputOn);
    RunSeconds(1.5);

    const std::vector<Vector2> after = places();
    EXPECT_EQ(TilesInBar(), 0);
    ASSERT_EQ(after.size(), before.size());
    std::size_t moved = 0;
    for (std::size_t index = 0; index < after.size(); ++index)
        moved += after[index] != before[index];
    // A few tiles may land where another stood, so nine in ten is enough. Of 50 tiles at least 46
    // must have moved.
    EXPECT_GT(moved, after.size() * 9 / 10);
    EXPECT_TRUE(isInputOn);
}

TEST_F(GameplayTest, APlayersDeviceHasNoFreeShuffle)
{
    OpenLevel(100);
    EXPECT_FALSE(Shows("ShuffleAllButton"));
    EXPECT_FALSE(Shows("DebugControls"));
}

TEST_F(GameplayTest, ThePileStaysWithinReachWhenTheWindowChangesShape)
{
    OpenData();
    Screen::SetSize({768, 1024});
    OpenLevel(100);
    TakeAll("AB");
    RunSeconds(1);
    // This tile is still flying back when the window changes shape, whereas the second undo starts
    // in the new shape. Both must end up inside the new view.
    Gameplay().ApplyPowerUp2();
    Screen::SetSize({450, 1000});
    RunSeconds(1);
    Gameplay().ApplyPowerUp2();
    RunSeconds(1);

    // The view is drawn in by 0.4 units on each side, so a tile's middle has to keep that distance
    // from the edge and, below, from the top of the bar.
    const Rect view = Camera::Main()->WorldRect().Expanded(-0.4f);
    EXPECT_EQ(TilesInBar(), 0);
    for (const Tile& tile : OnBoard())
    {
        EXPECT_TRUE(view.Contains(tile->GetPosition().XY())) << tile->UniqueId();
        EXPECT_GT(tile->GetPosition().y, Bar().WorldRect().YMax() + 0.4f) << tile->UniqueId();
    }
}

TEST_F(GameplayTest, ALayeredBoardIsWonByPresses)
{
    OpenLevel(100);
    // The pile and the old views go first, so that the layer built next is the only board in play.
    Pile().FinishLevel();
    LevelManager& board = *LevelManager::Get();
    board.ResetLayersAndTiles();
    const Layer layer = {.layout = {1, 0, 1, 0, 1, 0}, .layerSize = {3, 2}};
    auto& layers = Gameplay().KrlLevelRuntimeData().layerData;
    // All three tiles get kind 4, so pressing each once makes the triple that wins.
    layers.Set(0, board.CreateLayer(board.Owner(), layer, 0, 0, {board.GetScriptableTileFromId(4)}, {4, 4, 4}, {}, {}));
    const auto view = board.GetLayerView(0);
    view->AnimateInGameScreen(false).Play();
    RunSeconds(1);
    EXPECT_EQ(layers.at(0)->GetTileData(2)->startPositionOnBoard.XY(), Vector2());
    // The layout reads row by row: the second tile stands two columns right of the first, the third a row away
    // between them.
    const Vector2 first = OnScreen(*view->GetTileView(0));
    const Vector2 second = OnScreen(*view->GetTileView(1));
    const Vector2 third = OnScreen(*view->GetTileView(2));
    EXPECT_NEAR(second.y, first.y, 1);
    EXPECT_GT(second.x, first.x + 10);
    EXPECT_NEAR(third.x, (first.x + second.x) / 2, 1);
    EXPECT_GT(std::abs(third.y - first.y), 10);

    for (const int id : {0, 1, 2})
    {
        EXPECT_FALSE(Gameplay().IsGameEnded());
        // No time runs between the presses, so the level is won while the triple still lies in the
        // bar. The end of its animation follows separately.
        TapAt(OnScreen(*view->GetTileView(id)));
    }

    EXPECT_EQ(State(), GameFlowState::LevelWon);
    RunUntil([] { return State() == GameFlowState::LevelVisualyCompleted; }, "the triple to clear", 3);
    EXPECT_EQ(TilesInBar(), 0);
}

}
}
