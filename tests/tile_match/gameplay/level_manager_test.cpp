/*
 * Checks how the level manager keeps views, records and goals in step while tiles are taken,
 * undone, blocked and dealt anew, and how the freeze overlay follows its power-up. The pile tests
 * use the level that the fixture opens. The blocking test swaps it for a board of four tiles
 * restored from records, small enough to follow each blocker by its id.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "support/log_recorder.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/board/power_ups.h"
#include "tile_match/board/tile_view_selector.h"
#include "tile_match/gameplay/freeze_power_up_animation.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/level_test.h"
#include "tile_match/level_data/layered/level.h"

namespace Tumbletile
{

namespace
{

class LevelManagerTest : public LevelTest
{
protected:
    LevelManagerTest() { OpenLevel(12); }

    static LevelManager& Board() { return *LevelManager::Get(); }
    static KRLLevelRuntimeData& Records() { return Gameplay().KrlLevelRuntimeData(); }

    /// Two tiles under two others, each of which lies on both.
    static void RestoreLayeredBoard()
    {
        const auto level = std::make_shared<Level>();
        // The lower layer is two tiles side by side, the upper one two tiles in a column, shifted
        // so that each touches both below. A z of -1 puts it nearer to the player.
        level->layers = {
            {.layout = {1, 1}, .layerSize = {2, 1}},
            {.position = {0, 0.095f, -1}, .layout = {1, 1}, .layerSize = {1, 2}},
        };
        Pile().FinishLevel();
        Board().ResetLayersAndTiles();
        // The records are set up for the new level only after the old scene is gone, and before
        // any layer is added to them.
        Records().Setup(Bar().NoOfBottomBarSlots(), level);
        for (const int layerId : {0, 1})
        {
            const auto layer = std::make_shared<LayerData>(LayerData{.layerId = layerId});
            // Gives ids 0 and 1 to the lower layer and 2 and 3 to the upper one. All four are
            // goals of one kind, so three of them in the bar would make a triple.
            for (const int id : {2 * layerId, 2 * layerId + 1})
            {
                const TileData tile = {
                    .uniqueId = id, .sharedId = 60, .isInBoard = true, .isTarget = true, .layerId = layerId};
                layer->tilesInLayer.Add(id, std::make_shared<TileData>(tile));
            }
            Records().layerData.Add(layerId, layer);
            Board().CreateLayerFromData(Board().Owner(), *layer, level->boundaries);
        }
        // Needs both layers in place, since it relates the tiles of one to those of the other.
        Board().CreateBlockingTilesMap(*level);
    }
};

TEST_F(LevelManagerTest, UndoTakesMovesBackInReverseAndRestoresTheGoal)
{
    const auto goals = Board().GetTargetTiles();
    const int kind = goals.begin()->first;
    auto tiles = OnBoard();
    std::erase_if(tiles, [kind](const Tile& tile) { return tile->SharedId() != kind; });
    // Noted before the take, so that the undo can be held to the exact place.
    const Vector3 place = Board().GetTileDataFromTileView(*tiles[1])->startPositionOnBoard;
    Take(tiles[0]);
    Take(tiles[1]);
    RunSeconds(1);
    EXPECT_EQ(Board().GetRemainingTargetTiles().at(kind), goals.at(kind) - 2);
    EXPECT_LT(Board().GetCurrentTargetItemsPercent(), 100);

    Gameplay().ApplyPowerUp2();
    RunSeconds(1);
    // The first undo returns the tile taken last, so the earlier one is still in the bar.
    EXPECT_TRUE(tiles[0]->IsInBottomBar());
    EXPECT_LT((tiles[1]->Owner()->Position() - place).Length(), 0.01f);

    Gameplay().ApplyPowerUp2();
    RunSeconds(1);
    EXPECT_EQ(Board().GetRemainingTargetTiles(), goals);
    EXPECT_FALSE(Gameplay().HaveAvailableUndoMoves());
    EXPECT_TRUE(isInputOn);
}

TEST_F(LevelManagerTest, ATileOfAnUnknownLayerIsStillFoundAndGivesTheInputBack)
{
    const Tile tile = OnBoard().front();
    const auto data = Board().GetTileDataFromTileView(*tile);
    ASSERT_NE(data, nullptr);
    auto elsewhere = std::make_shared<LayerData>(LayerData{.layerId = 7});
    elsewhere->tilesInLayer.Add(data->uniqueId, data);
    LayerDataMap layers;
    // The same record is filed under a layer the tile does not name. The direct lookup fails, is
    // logged once, and a search through the other layers finds the record.
    layers.Add(7, elsewhere);

    // Switched off by hand, so that the last check can tell that the lookup itself turned it on.
    isInputOn = false;
    const LogRecorder log;
    EXPECT_EQ(Board().GetTileDataFromTileView(*tile, layers), data);
    EXPECT_EQ(log.Count("has no layer"), 1);
    EXPECT_TRUE(isInputOn) << "a tap that found its tile the long way must not leave the board frozen";
}

TEST_F(LevelManagerTest, ALayeredTileIsFreeOnlyWhileAllItsBlockersAreGone)
{
    RestoreLayeredBoard();
    const auto tiles = Board().GetAllStartingTilesView();
    EXPECT_EQ(Board().GetRemainingTargetTiles().at(60), 4);
    EXPECT_EQ(Board().GetAllRemainingTilesView(false).size(), 2u);

    const auto take = [&](int index) {
        TileViewSelector::Get()->SelectTile(tiles[index], TileSelectionInfo::USER_TAP, true);
        RunSeconds(1);
    };
    const auto undo = [&] {
        // The move is copied out first, because pop_back destroys the entry it came from.
        Move move = Records().undoList.back();
        Records().undoList.pop_back();
        move.Undo({});
        RunSeconds(1);
    };
    const auto free = [&] { return std::pair(tiles[0]->GetCanMove(), tiles[1]->GetCanMove()); };
    using Free = std::pair<bool, bool>;
    for (const int blocker : {2, 3})
    {
        // Checked with two blockers and again with one. Either is enough to hold both lower tiles.
        EXPECT_EQ(free(), Free(false, false));
        take(blocker);
    }
    EXPECT_EQ(free(), Free(true, true));
    EXPECT_TRUE(Board().GetLayerView(1)->IsCleared());

    // Tile 3 comes back while 2 stays in the bar. The bar never holds more than two tiles in this
    // test, so no triple clears them.
    undo();
    EXPECT_EQ(free(), Free(false, false));
    EXPECT_TRUE(tiles[3]->GetCanMove());
    EXPECT_FALSE(Board().GetLayerView(1)->IsCleared());
    EXPECT_EQ(Bar().GetCurrentTilesViews().size(), 1u);
    take(3);
    EXPECT_EQ(free(), Free(true, true)) << "only the tile that came back blocked them again";

    // Both blockers back: each must go again.
    undo();
    undo();
    take(2);
    // Both blockers have to count again after their return. If one undo had not been counted,
    // taking tile 2 would already free the lower tiles.
    EXPECT_EQ(free(), Free(false, false));
    take(3);
    EXPECT_EQ(free(), Free(true, true));
}

TEST_F(LevelManagerTest, DealingTheKindsAnewKeepsTheirAmountsAndTheTilesInStep)
{
    const auto kinds = [] {
        std::vector<int> all;
        for (const Tile& tile : OnBoard())
        {
            // Each call of this helper also compares view and record, so the shuffle below is
            // checked for both.
            EXPECT_EQ(tile->SharedId(), Board().GetTileDataFromTileView(*tile)->sharedId);
            all.push_back(tile->SharedId());
        }
        return all;
    };
    const auto before = kinds();
    PowerUps::ShufflePowerUp(Board(), Board().GetAvailableLayers());
    EXPECT_NE(kinds(), before);
    // The order has to differ, but the amount of each kind must not, or a triple could no longer
    // be completed.
    EXPECT_TRUE(std::ranges::is_permutation(kinds(), before));
}

TEST_F(LevelManagerTest, TheFrostFollowsTheFreezeAndGoesAtOnceWithTheLevel)
{
    const auto overlay = World::Find<FreezePowerUpAnimation>();
    const auto canvas = overlay->Owner()->Get<Ui::Canvas>();
    EXPECT_FALSE(canvas->Enabled());

    DataManager::Get()->UseFreezePowerUpWithCoins(0);
    RunSeconds(3);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(overlay->Owner()->Get<Ui::CanvasGroup>()->Alpha(), 1);
    RunUntil([&] { return !canvas->Enabled(); }, "the thaw");

    DataManager::Get()->UseFreezePowerUpWithCoins(0);
    // At 0.2 seconds the second freeze has just begun. No time runs after the closing, so a canvas
    // that merely fades out would fail.
    RunSeconds(0.2);
    overlay->OnCloseLevel();
    EXPECT_FALSE(canvas->Enabled());
}

}

}
