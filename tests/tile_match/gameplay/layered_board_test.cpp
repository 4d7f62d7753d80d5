/*
 * Deals a journey level onto a layered board and checks the deal, the scaling of goals, the
 * restoring from records, a covered collectable and the developer's ray. The fixture opens a pile
 * level for its scene, clears it and builds each layer twice over, as records and as views.
 * Presses go to the views, and the records are what a cleared board is built from again.
 */
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/events/game_event_listener.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/board/screen/camera_raycast.h"
#include "tile_match/gameplay/krl_collectable_view.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/level_test.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/level_data/journeys/main_journey.h"
#include "tile_match/level_data/tiles_scriptables_database.h"

namespace Tumbletile
{

namespace
{

/// The first journey's first level, dealt and built in place of the pile.
class LayeredBoard : public LevelTest
{
protected:
    using LayeredTile = Ref<MahjongCommon::TileView>;

    // The level member is set before this body runs, so the records can be set up with it.
    // Clearing has to come before the setup, and the setup before the first layer is added.
    LayeredBoard()
    {
        OpenLevel(12);
        ClearTheScene();
        Records().Setup(Bar().NoOfBottomBarSlots(), level);

        const auto kinds = TilesScriptablesDatabase::Get()->GetTilesGroup(MainJourney::Get()->themes.at(0)->groups);
        const TileSettings& settings = level->GetTileSettingsForLevel();
        // One deal serves all layers. Each layer starts reading it at firstTile: if the first
        // layer has 8 tiles, the second starts at 8.
        const auto deal = Board().ListWithIdsToCreate(kinds, *level, settings.uniqueTilesCount, {});
        int firstTile = 0;
        Ref<LayerView> below;
        for (int id = 0; id < std::ssize(level->layers); ++id)
        {
            // A copy, so that the position worked out below does not change the level itself.
            Layer layer = level->layers[id];
            // Each position depends on the layer beneath, so layers are built from the bottom up.
            // For the first one that reference is empty.
            layer.position = LevelManager::GetLayerPos(id, layer, below);
            Records().layerData.Add(id, Board().CreateLayer(Board().Owner(), layer, id, firstTile, kinds, deal,
                                                            level->boundaries, settings.targetTiles));
            firstTile += layer.TotalTilesInLayer();
            below = Board().GetLayerView(id);
            // Puts the layer in place and makes it visible at once, where a played level would
            // animate it in.
            below->MoveToStartPos();
            below->SetAlphaOnTileRenderers(1);
        }
        // Comes after the loop because a tile is blocked by tiles of layers above it, which must
        // exist by then.
        Board().CreateBlockingTilesMap(*level);
    }

    static LevelManager& Board() { return *LevelManager::Get(); }
    static KRLLevelRuntimeData& Records() { return Gameplay().KrlLevelRuntimeData(); }

    // Takes away the pile, the bar's tiles and the layer views. The layer records stay, and
    // restoring the board relies on that.
    static void ClearTheScene()
    {
        Pile().FinishLevel();
        Bar().ClearAllBottomBarSlots();
        Board().ResetLayersAndTiles();
    }

    const std::shared_ptr<Level> level = std::make_shared<Level>(MainJourney::Get()->GetLevel("orchard", 0).value());
};

TEST_F(LayeredBoard, TheDealHasTheGoalsAndOnlyTheTopLayerIsFree)
{
    const auto tiles = Board().GetAllStartingTilesView();
    ASSERT_EQ(std::ssize(tiles), level->TotalSelectedTiles());
    for (const auto& [kind, amount] : level->tileSettings.targetTiles)
        EXPECT_EQ(std::ranges::count(tiles, kind, [](const auto& tile) { return tile->SharedId(); }), amount);
    EXPECT_TRUE(Board().GetRandomTopTile()->GetCanMove());
    // Five tiles that cannot move show that the board has buried ones, next to the free one found
    // above.
    const auto buried = Board().GetRandomNonCollectablesTiles(5);
    EXPECT_EQ(buried.size(), 5u);
    EXPECT_TRUE(std::ranges::none_of(buried, [](const auto& tile) { return tile->GetCanMove(); }));
}

TEST_F(LayeredBoard, EachDealAnnouncesTheSeedsItChoseFrom)
{
    std::vector<LevelSeedDistribution> announced;
    // The fixture's own deal is over before this listener exists, so exactly one announcement is
    // expected.
    Listen(SceneObject::Create("SeedReadout"), MahjongEventsManager::Events().onSeedSet,
           [&](const LevelSeedDistribution& distribution) { announced.push_back(distribution); });
    const auto kinds = TilesScriptablesDatabase::Get()->GetTilesGroup(MainJourney::Get()->themes.at(0)->groups);
    Board().ListWithIdsToCreate(kinds, *level, level->GetTileSettingsForLevel().uniqueTilesCount, {});
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].baseSeed, level->seedDistribution.baseSeed);
    EXPECT_EQ(announced[0].type, level->seedDistribution.type);
}

TEST_F(LayeredBoard, TheManagerScalesGoalsAndSchedulesEachSpecialTileByItsOwnTable)
{
    level->tileSettings.targetTiles = {{1, 3}, {2, 9}, {3, 6}};
    LevelManager::CalculateLevelTargets(*level, 0.5f);
    // Counted in triples, half of 1, 3 and 2 is 0.5, 1.5 and 1, which come out as 0, 2 and 1.
    // Amounts stay multiples of three, and a kind left with none is dropped.
    EXPECT_EQ(level->GetTileSettingsForLevel().targetTiles, (std::vector<TargetTile>{{2, 6}, {3, 3}}));

    const int firstJoker = LevelManager::GetFirstLevelOfSpecialTile(TileType::Joker);
    EXPECT_TRUE(LevelManager::ShouldAddSpecialTile(firstJoker, TileType::Joker));
    // The level that brings the first joker brings no question tile, so the two types cannot share
    // one schedule.
    EXPECT_FALSE(LevelManager::ShouldAddSpecialTile(firstJoker, TileType::Question));

    // With its tiles gone, layer 0 must be passed over by the random pick.
    Records().layerData.at(0)->tilesInLayer.clear();
    EXPECT_EQ(LevelManager::GetRandomLayerData(Records().layerData)->layerId, 1);
}

TEST_F(LayeredBoard, ItIsRestoredFromItsRecordsWithTheBar)
{
    const LayeredTile taken = Board().GetRandomTopTile();
    const int id = taken->UniqueId();
    taken->OnPointerDown({});
    RunSeconds(1);

    Board().AnimateOffScreen(false, true).Play();
    RunSeconds(1);
    EXPECT_FALSE(isInputOn);
    // Read before the scene is cleared, as the view goes with it. From there on only the id
    // identifies the tile.
    EXPECT_EQ(taken->Owner()->LocalScale().x, 0);
    ClearTheScene();

    for (const auto& [layerId, layer] : Records().layerData)
        Board().CreateLayerFromData(Board().Owner(), *layer, level->boundaries);
    RunSeconds(1);
    // One less than the deal, because the taken tile is restored into the bar and not onto the
    // board.
    EXPECT_EQ(std::ssize(Board().GetAllRemainingTilesView(true)), level->TotalSelectedTiles() - 1);
    const auto inBar = Bar().GetCurrentTilesViews();
    ASSERT_EQ(inBar.size(), 1u);
    EXPECT_EQ(inBar[0]->UniqueId(), id);
    EXPECT_TRUE(inBar[0]->IsInBottomBar() && inBar[0]->Owner()->ActiveInHierarchy());
}

TEST_F(LayeredBoard, ACollectableShowsWhenItsTileIsFreed)
{
    // Tile 0 of the bottom layer lies under the first tile of layer 1, so its collectable starts
    // out hidden.
    const LayeredTile corner = Board().GetLayerView(0)->GetTileViewInRemainingTiles(0);
    const auto object = SceneObject::Create("Collectable", corner->Owner());
    const auto icon = object->Add<SpriteRenderer>();
    const auto sparkle = SceneObject::Create("Sparkle", object);
    sparkle->SetActive(false);
    const auto view =
        object->Add<KRLCollectableView>({.collectableSpriteRenderer = icon, .discoverParticles = {sparkle}});
    view->Initialize(CollectableData({CollectablesManager::CollectablesDatabase()->gemCollectable, 1}), corner, 0);
    corner->SetIsHoldingCollectable(true);
    Board().ExistingCollectables.Add(0, view);
    EXPECT_FALSE(icon->Enabled());

    // One press on the covering tile is enough, and the icon and the sparkle come on in the same
    // call, before any frame runs.
    Board().GetLayerView(1)->StartingTileViews().Values().front()->OnPointerDown({});
    EXPECT_TRUE(icon->Enabled() && sparkle->ActiveSelf());
    EXPECT_FALSE(corner->IsHoldingCollectable());
    bool hasGrown = false;
    view->AnimateScale([&] { hasGrown = true; });
    RunSeconds(1);
    EXPECT_TRUE(hasGrown);

    ClearTheScene();
    // The view hangs on a tile of the board, so it must be gone with it. Frames run first so that
    // the removal can take effect.
    RunFrames();
    EXPECT_FALSE(view);
}

TEST_F(LayeredBoard, TheDevelopersRayNamesTheTileUnderThePointer)
{
    // The mask limits the ray to tiles, so nothing else under the pointer can be named.
    const auto ray = Board().Owner()->Add<CameraRaycast>(
        {.raycastCamera = Camera::Main(), .layerMask = LayerMasks::GetLayerMask(SceneObjectLayer::InGameTile)});
    const LayeredTile tile = Board().GetRandomTopTile();
    // The ray is switched on first, then the pointer moves and two frames pass for it to find the
    // tile.
    ray->SetRayIntersection(true);
    InputFeed::MovePointer(Camera::Main()->WorldToScreenPoint(tile->Owner()->Position()).XY());
    RunFrames(2);
    EXPECT_EQ(ray->TilePos(), tile->Owner()->Position());
    EXPECT_EQ(ray->ActiveTile(), tile->TileName());
}

}

}
