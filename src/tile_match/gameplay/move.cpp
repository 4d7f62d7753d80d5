/*
 * Takes back a recorded move: the tile leaves the bar, gets its board state again and flies to its
 * recorded place. `Undo` works on the layer views and `Undo2D` on the pile, and both go through
 * the same helpers in the same order: restore the flags, reparent, then fly. The move itself holds
 * only ids, so the views and the tile's record are looked up when the undo runs.
 */
#include "tile_match/gameplay/move.h"

#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/board/parallel_lists.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

namespace Tumbletile
{

namespace
{

/// How much nearer than the pile's top a revived tile comes to lie.
constexpr float DepthStep = 0.01f;

std::shared_ptr<TileData> RecordOf(const Move& move)
{
    return GameplayManager::Get()->KrlLevelRuntimeData().layerData.at(move.layerId)->tilesInLayer.at(move.uniqueId);
}

void PutBackOnBoard(TileData& record, ITileView& tile)
{
    record.SetTileInBoard();
    // Targets are reported by their kind, not by the unique id, since the goal concerns a kind of
    // tile.
    if (record.isTarget)
        LevelManager::Get()->OnUndoTargetTile(record.sharedId);
    tile.ChangeLayer(SceneObjectLayer::InGameTile);
    tile.SetMaskInteraction(MaskInteraction::None);
    tile.SetInBottomBar(false);
}

/// The tile's recorded place under `root`, to which it is moved.
Vector3 Reparent(ITileView& tile, const TileData& record, const Ref<SceneObject>& root, float depth)
{
    tile.Owner()->SetParent(root);
    // The recorded place is relative to the root, of which only x and y are added: a record at (2,
    // 3) under a root at (10, 0) gives (12, 3). The caller chooses the depth, because the board
    // and the pile stack their tiles differently.
    const Vector2 place = record.startPositionOnBoard.XY() + root->Position().XY();
    return {place.x, place.y, depth};
}

void FlyBack(const Move& move, const Ref<ITileView>& tile, Vector3 destination, std::function<void()> onComplete)
{
    // The last target is read here, before `SetTarget` gives the tile a new one.
    GameplayManager::Get()->ShiftListLeftWhenUndo(tile->GetLastTarget());
    tile->SetTarget(destination);

    const auto levelManager = LevelManager::Get();
    // The jokers that this move had reserved can be clicked again.
    for (const auto& [jokerId, jokerLayer] : move.reservedJokerIds)
        levelManager->GetLayerView(jokerLayer)->GetTileView(jokerId)->SetClickable(true);
    levelManager->CheckBlockingTilesOnUndo(move.uniqueId, move.layerId);

    // The callback holds its own copies of the tile and of `onComplete`, so it doesn't depend on
    // this function's arguments.
    tile->AnimateTile(
        [tile, onComplete = std::move(onComplete)] {
            // Asked when the flight ends, not when it starts: a tile that is in the bar again by
            // then keeps its sorting layer.
            if (!tile->IsInBottomBar())
                tile->SetSortingLayer(SortingLayer::Default);
            if (onComplete)
                onComplete();
        },
        true);
}

}

Move::Move(int tileDataUniqueId, int parentLayerId, OrderedMap<int, int> reservedJokers,
           const std::vector<Ref<ITileView>>& tilesToRemove)
    : uniqueId(tileDataUniqueId), layerId(parentLayerId), reservedJokerIds(std::move(reservedJokers))
{
    // Keeps ids and layers instead of views, so that the move can be stored through `Fields`.
    for (const auto& tile : tilesToRemove)
        listOfTilesToRemove.TryAdd(tile->UniqueId(), tile->LayerParent());
}

void Move::Undo(std::function<void()> onComplete)
{
    const auto levelManager = LevelManager::Get();
    const auto layer = levelManager->GetLayerView(layerId);
    const auto tile = layer->GetTileView(uniqueId);
    const auto record = RecordOf(*this);

    PutBackOnBoard(*record, *tile);
    for (const auto& [clearedId, clearedLayer] : listOfTilesToRemove)
        levelManager->GetLayerView(clearedLayer)->GetTileView(clearedId)->SetEligibleToRemove(false);
    // The layer has a tile again, so it no longer counts as cleared.
    layer->SetIsCleared(false);
    layer->AddTileViewToRemainingList(tile);

    // A higher layer id gives a smaller z, which is nearer: a recorded z of 0 in layer 3 becomes
    // -3.
    const float depth = record->startPositionOnBoard.z - static_cast<float>(layerId);
    FlyBack(*this, tile, Reparent(*tile, *record, layer->Owner(), depth), std::move(onComplete));
}

void Move::Undo2D(std::function<void()> onComplete, bool isRevive)
{
    const auto pile = TripleMatchGameManager::Instance();
    const auto tile = pile->GetTileView(uniqueId);
    const auto record = RecordOf(*this);

    PutBackOnBoard(*record, *tile);
    if (!listOfTilesToRemove.empty())
    {
        // The pile finds a tile by its id alone, so the layer in the map goes unused here, unlike
        // in `Undo`.
        for (const auto& [clearedId, clearedLayer] : listOfTilesToRemove)
            pile->GetTileView(clearedId)->SetEligibleToRemove(false);
        MahjongEventsManager::Get()->OnRevertRemoveTiles(listOfTilesToRemove.Keys());
    }

    float depth = record->startPositionOnBoard.z;
    if (isRevive)
    {
        // Smaller z is nearer: with the top at -1 the revived tile goes to -1.01. The pile is then
        // told the new top.
        depth = pile->MostTopZ() - DepthStep;
        pile->SetTopMostZOnUndo(depth);
        GameplayManager::Get()->RefreshButtonsStateOnRevive();
    }

    // Recorded before the flight, because a revive's completion sorts the pile by the records.
    const Vector3 destination = Reparent(*tile, *record, pile->TilesRootTransform(), depth);
    record->RefreshStartPosition(destination);
    FlyBack(*this, tile, destination, std::move(onComplete));
}

void Move::Fields(JsonFields& field)
{
    field("uniqueId", uniqueId);
    field("layerId", layerId);
    ParallelListsField(field, "reservedJokerIdsKeys", "reservedJokerIdsValues", reservedJokerIds);
    ParallelListsField(field, "listOfTilesToRemoveKeys", "listOfTilesToRemoveValues", listOfTilesToRemove);
}

}
