/*
 * Builds the layered board from pooled views, sends the tiles of power-ups to the bar, and takes
 * matched tiles away. Building a layer fills its record and its view side by side, with the same
 * unique ids in both. A removal first marks its tiles, then makes them vanish, closes the bar's
 * gaps and tells the game. The magnet turns input off at its start, and either the end of its
 * removal or the magnet itself turns it on again. A reset returns the views to their pools and
 * raises the board number, which silences callbacks guarded by the old one.
 */
#include "tile_match/board/base_level_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/events/base_events_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/object_pooler.h"
#include "level_hud/effects/krl_audio.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/board/power_ups.h"
#include "tile_match/board/tile_view_selector.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/level_data/animation_timings.h"
#include "tile_match/level_data/layered/layer.h"
#include "tile_match/level_data/layered/tile_settings.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using enum TileSelectionInfo;

constexpr float DelayBeforeRemovingAfterRevealing = 0.35f;
/// The bar closes its gaps this long into a removal.
constexpr float ScaleUpAnimationDuration = 0.1f;

// The bolt is tested first, so a selection with both flags counts as a bolt.
TileViewManipulator ManipulatorOf(TileSelectionInfo info)
{
    if (Has(info, LIGHTNING_BOLT))
        return TileViewManipulator::LIGHTNING_BOLT;
    return Has(info, MAGNET) ? TileViewManipulator::MAGNET : TileViewManipulator::NONE;
}

}

BaseLevelManager::BaseLevelManager(Wiring wiring)
    : _tilesDatabase(wiring.tilesDatabase),
      _board(wiring.board),
      _layerViewPooler(wiring.layerViewPooler),
      _tileViewPooler(wiring.tileViewPooler),
      _scaleUpVector(wiring.scaleUpVector)
{
}

void BaseLevelManager::OnCreate()
{
    _gameCamera = SetGameCamera();
    _timings = AnimationTimings::Get();
}

void BaseLevelManager::ResetLayersAndTiles()
{
    // Raised before anything is torn down, so that actions guarded by WhileThisBoardLasts are
    // already dead if something below sets them off.
    ++_boardNumber;
    Tweens::Kill(this);
    // The exchange empties the member first, so a lookup during the loop cannot find a layer that
    // is on its way back to the pool.
    for (const auto& [id, layerView] : std::exchange(_layerViewsInLevel, {}))
    {
        // The tiles go to their own pool before the layer goes to its pool.
        layerView->ResetTileViews(*_tileViewPooler);
        _layerViewPooler->MoveBackToPool(layerView->Owner());
    }
    _targetTilesWithAmount.clear();
}

BaseLevelManager::Action BaseLevelManager::WhileThisBoardLasts(Action action) const
{
    // The number is captured by value: an action wrapped on board 3 runs while the number is 3 and
    // does nothing once a reset has made it 4. The reference is tested first, since the number is
    // read through it.
    return [self = Ref(this), boardNumber = _boardNumber, action = std::move(action)] {
        if (self && self->_boardNumber == boardNumber)
            action();
    };
}

Ref<TileScriptable> BaseLevelManager::GetScriptableTileFromId(int id) const
{
    return _tilesDatabase->AllTiles().at(id);
}

Ref<TileScriptable> BaseLevelManager::GetScriptableTileFromList(const TileKinds& tiles, int id)
{
    const auto found = std::ranges::find_if(tiles, [id](const auto& kind) { return kind->id == id; });
    if (found == tiles.end())
        throw Exception("This should not happen");
    return *found;
}

void BaseLevelManager::ClearTileViewFromLayer(const ITileView& tileView) const
{
    GetLayerView(tileView.LayerParent())->TileClearedFromLayer(tileView);
}

Ref<ITileView> BaseLevelManager::GetTileViewInBoard(const TileData& tileData) const
{
    // Having no pile at all is an error and throws, unlike a record that the pile does not hold.
    const auto pile = TripleMatchGameManager::Instance();
    if (!pile)
    {
        throw Exception(Format("Could not retrieve TileView in board\nShared id:{0}\nUnique id:{1}\nParent layer:{2}",
                               tileData.sharedId, tileData.uniqueId, tileData.layerId));
    }
    return pile->GetTileView(tileData.uniqueId);
}

// Input goes off before the tiles are chosen. If selecting them has marked one for removal, that
// removal turns input on again through EnableInputAfter and this returns early. Otherwise the
// method undoes its own work. That includes the case of no tiles found: AutoSelectTiles then
// returns at once, nothing is marked, and input comes back here.
void BaseLevelManager::MagnetPowerUp(const BottomBarSlots& bottomBarTiles)
{
    BaseEventsManager::DisableInputEvent().Invoke();
    const TileDataList tiles = PowerUps::FetchTilesForPowerUp(*this, bottomBarTiles, FetchTilesType::Magnet, true);
    AutoSelectTiles(tiles, MAGNET, true);
    if (std::ranges::any_of(tiles, [this](const auto& tile) { return GetTileViewInBoard(*tile)->GetToBeRemoved(); }))
        return;

    // No removal will follow to release the tiles and the input.
    for (const auto& tile : BottomBarManager::Get()->GetCurrentTilesViews())
    {
        if (tile->CurrentManipulatedBy() == TileViewManipulator::MAGNET)
            tile->SetCurrentManipulatedBy(TileViewManipulator::NONE);
    }
    BaseEventsManager::EnableInputEvent().Invoke();
}

// Works in two passes: the first finds the listed tiles in the pile and marks them, the second
// selects them. They are selected in the pile's order, not the list's, and ids that the pile lacks
// are passed over.
void BaseLevelManager::AutoSelectTiles(const TileDataList& tileList, TileSelectionInfo tileSelectionInfo,
                                       bool checkBottomBar)
{
    if (tileList.empty())
        return;
    const TileViewManipulator manipulator = ManipulatorOf(tileSelectionInfo);

    TripleMatch2D::Pile selected;
    for (const auto& tile : TripleMatchGameManager::Instance()->Tiles())
    {
        if (std::ranges::find(tileList, tile->UniqueId(), &TileData::uniqueId) == tileList.end())
            continue;
        // The state is set before the sprite is refreshed, because the sprite is chosen from it.
        tile->SetInBottomBar(true);
        tile->UpdateSpriteBasedOnState(true);
        tile->SetCurrentManipulatedBy(manipulator);
        const Vector3 at = tile->GetPosition();
        Debug::LogFormat("{0} {1} ({2:F2}, {3:F2}, {4:F2})", tile->SharedId(), tile->LayerParent(), at.x, at.y, at.z);
        selected.push_back(tile);
    }

    if (checkBottomBar)
    {
        for (const auto& tile : BottomBarManager::Get()->GetCurrentTilesViews())
        {
            // The first listed tile stands for the kind of the whole list, so callers should pass
            // tiles of one kind. Tiles already leaving belong to an earlier match and keep their
            // mark.
            if (tile->SharedId() == tileList.front()->sharedId && !tile->GetToBeRemoved())
                tile->SetCurrentManipulatedBy(manipulator);
        }
    }

    // Selecting waits until the walk over the pile has ended, so changes it makes to the pile
    // cannot disturb that walk. The last argument is true just for the final tile: three tiles
    // give false, false, true. With nothing selected the loop never reaches back().
    for (const auto& tile : selected)
        TileViewSelector::Get()->SelectTile2D(tile, tileSelectionInfo, tile == selected.back());
}

void BaseLevelManager::RemoveTiles(const TileViews& tileViewsToRemove, TileSelectionInfo selectionInfo, Action action,
                                   bool delay)
{
    // Marked before any delay or animation, so that the bar's match searches stop counting these
    // tiles from now on.
    for (const auto& tile : tileViewsToRemove)
        tile->StartRemoving();

    if (Has(selectionInfo, LIGHTNING_BOLT))
    {
        RemoveAtOnce(tileViewsToRemove);
        if (action)
            action();
        return;
    }

    // With the default animation, the tiles scale to 0.7 by 0.1, the bar closes its gaps at 0.1,
    // and the tiles reach zero at 0.3, when the action runs. A delay moves all of this 0.35 later,
    // so the bar closes at 0.45 and the action runs at 0.65.
    const Sequence removal = Sequence::Create(this).Insert(0, AnimateRemoval(tileViewsToRemove));
    if (Has(selectionInfo, REVIVE))
        removal.InsertCallback(0, [] { KrlAudio::Get()->PlayerScored(0); });
    // The list is captured by copy, because the callback runs after this method has returned and
    // the caller's list may be gone.
    removal.InsertCallback(ScaleUpAnimationDuration, [tileViewsToRemove] { TakeOutOfBar(tileViewsToRemove); })
        .SetDelay(delay ? DelayBeforeRemovingAfterRevealing : 0)
        .OnComplete([selectionInfo, action] {
            // Input is restored before the action, so an action that turns it off has the last
            // word.
            EnableInputAfter(selectionInfo);
            if (action)
                action();
        });
}

// Each tile gets its own sequence, and all are inserted at 0, so the tiles shrink together and the
// length does not grow with their number.
Sequence BaseLevelManager::AnimateRemoval(const TileViews& tiles)
{
    const Sequence all = Sequence::Create(this);
    for (const auto& tile : tiles)
    {
        all.Insert(0, Sequence::Create(this)
                          .AppendCallback([tile] { tile->SetSortingLayer(SortingLayer::Default); })
                          .Append(Tweens::Scale(tile->Owner(), 0.7f, ScaleUpAnimationDuration))
                          .Append(Tweens::Scale(tile->Owner(), 0, 0.2f))
                          .AppendCallback([tile] { tile->Owner()->SetActive(false); }));
    }
    return all;
}

void BaseLevelManager::RemoveAtOnce(const TileViews& tiles)
{
    for (const auto& tile : tiles)
    {
        tile->SetSortingLayer(SortingLayer::Default);
        tile->Owner()->SetActive(false);
    }
    // Tiles can be removed without ever holding a slot. ShiftListLeft is still needed then,
    // because it also takes them off the auto-selected queue, but the game is told only when one
    // was in the bar.
    if (BottomBarManager::Get()->IsAnyTileInBottomBar(tiles))
        TakeOutOfBar(tiles);
    else
        BottomBarManager::Get()->ShiftListLeft(tiles);
}

void BaseLevelManager::TakeOutOfBar(const TileViews& tiles)
{
    // The bar is packed before the event, so listeners already find the slots without these tiles.
    BottomBarManager::Get()->ShiftListLeft(tiles);
    MahjongEventsManager::Get()->OnRemoveTiles(tiles);
}

void BaseLevelManager::EnableInputAfter(TileSelectionInfo selectionInfo)
{
    if (!Has(selectionInfo, USER_TAP | REVIVE))
        BaseEventsManager::EnableInputEvent().Invoke();
}

// Walks the layout row by row and makes a record and a view for each cell that holds 1. The unique
// id also indexes the list of kinds, so it rises only for filled cells. It is passed by value: a
// caller building several layers must advance its own counter by the number of tiles made here.
std::shared_ptr<LayerData> BaseLevelManager::CreateLayer(const Ref<SceneObject>& parentGo, const Layer& layer,
                                                         int layerId, int uniqueTileId, const TileKinds& tilesToUse,
                                                         const std::vector<int>& listWithTileIds,
                                                         const LevelBoundaries& levelBoundaries,
                                                         const std::vector<TargetTile>& targetTiles)
{
    const auto layerData =
        std::make_shared<LayerData>(LayerData{.layerId = layerId, .positionInBoard = layer.position});
    const auto layerView = CreateLayerViewSceneObject(parentGo, *layerData, levelBoundaries, false);

    // Sizes may be fractional and are rounded up: 3.5 by 2 gives 4 columns and 8 cells. The layout
    // needs an entry for each of them.
    const int columns = Math::CeilToInt(layer.layerSize.x);
    const int cells = columns * Math::CeilToInt(layer.layerSize.y);
    for (int cell = 0; cell < cells; ++cell)
    {
        if (layer.layout.at(cell) != 1)
            continue;
        const auto kind = GetScriptableTileFromList(tilesToUse, listWithTileIds.at(uniqueTileId));
        const auto target = TargetTileListExtensions::Contains(targetTiles, kind->id);
        // The amount is the level's target count, not the number of tiles. Later tiles of the same
        // kind, in this layer or another, leave the first entry alone.
        if (target)
            _targetTilesWithAmount.TryAdd(kind->id, target->count);

        // In a layer of 3.5 by 2, cell 5 is column 1, row 1. Taking off half the size, (1.75, 1),
        // puts it at (-0.75, 0), so the grid is centred on the layer.
        const auto tile = std::make_shared<TileData>(TileData{
            .uniqueId = uniqueTileId++,
            .sharedId = kind->id,
            .startPositionOnBoard = Vector2Int{cell % columns, cell / columns}.ToFloat() - layer.layerSize / 2,
            .isInBoard = true,
            .isTarget = target.has_value(),
            .layerId = layerId,
            .tileType = kind->tileType,
        });
        // The layer's size is read before this tile joins it, and sets how far the tile is moved
        // in depth.
        const auto view = CreateTileView(layerView->Owner(), *tile, kind, layerData->Size());
        // Must follow CreateTileView, as the record takes the position the view has just been
        // given.
        tile->RefreshStartPosition(view->Owner()->Position());
        layerData->tilesInLayer.Add(tile->uniqueId, tile);
        layerView->AddTileViewToLists(view);
    }

    // Comes last: the tiles are placed and recorded in world space, so a layer moved earlier would
    // not carry them off the screen with it.
    layerView->TeleportToOffScreenX();
    _layerViewsInLevel.Add(layerId, layerView);
    return layerData;
}

Ref<LayerView> BaseLevelManager::CreateLayerViewSceneObject(const Ref<SceneObject>& parentGo,
                                                            const LayerData& layerData,
                                                            const LevelBoundaries& boundaries, bool fromData)
{
    const auto layerView = _layerViewPooler->GetPooledSceneObjectClass<LayerView>();
    layerView->Owner()->SetName(Format("Layer {0}", layerData.layerId));
    layerView->Owner()->SetParent(parentGo);
    layerView->Owner()->SetLocalPosition({});
    // Its tiles only count as taken from their pool, and wake up, under an active layer.
    layerView->Owner()->SetActive(true);
    // Even layers get Top and odd ones Bottom, so neighbours differ. The last argument marks a
    // restored layer with no tiles left on the board. CreateLayer passes false for `fromData`,
    // because its record is still empty at this point and would look like such a layer.
    layerView->SetLayerParameters(layerData.layerId, layerData.positionInBoard, boundaries,
                                  layerData.layerId % 2 == 0 ? LayerAnimate::Top : LayerAnimate::Bottom,
                                  fromData && layerData.TilesInBoardCount() == 0);
    return layerView;
}

Ref<MahjongCommon::TileView> BaseLevelManager::CreateTileView(const Ref<SceneObject>& parent, const TileData& tileData,
                                                              const Ref<TileScriptable>& tileScriptable,
                                                              int tileIterator)
{
    const auto view = _tileViewPooler->GetPooledSceneObjectClass<MahjongCommon::TileView>();
    SceneObject& object = *view->Owner();
    // Read before the parent changes, so the spacing rests on the scale the pooled tile came with.
    const Vector3 scale = object.LocalScale();
    const Vector3 start = tileData.startPositionOnBoard;
    object.SetParent(parent);
    // Grid units become world units through the tile's scale, and y is negated so that rows run
    // downwards. At scale 1, a start of (-0.75, -1) lands at (-0.25, 1). Each further tile sits
    // 0.01 lower in z, which keeps overlapping tiles at different depths.
    object.SetPosition({scale.x * (0.5f + start.x), scale.y * -start.y,
                        parent->Position().z - 0.01f * static_cast<float>(tileIterator)});
    // Set while the tile is still inactive, so that it wakes with its kind and ids in place.
    view->SetStartingProperties(tileScriptable, tileData.uniqueId, tileData.layerId, tileData.isTarget);
    object.SetActive(true);
    return view;
}

}
