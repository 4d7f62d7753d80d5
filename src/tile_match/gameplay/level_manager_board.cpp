/*
 * Lays out a layered board, either newly dealt or rebuilt from recorded tile data, and answers
 * questions about its tiles. DealLayeredLevel creates the layers from the lowest up, scales the
 * finished board to the screen, sets targets and blocking, then waits for the layers to arrive.
 * CreateLayerFromData instead restores one layer, with tiles on the board or back in their bar
 * slots. Of the two blocking maps, the starting one stays as dealt, while the remaining one
 * shrinks as tiles are taken and grows on undo. Layer views must exist before these maps are
 * built, since a refresh looks its tiles up there.
 */
#include "tile_match/gameplay/level_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "foundation/events/base_events_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/object_pooler.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/layered/layer_view.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/krl_collectable_view.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/layered/board_geometry.h"
#include "tile_match/level_data/tile_scriptable.h"
#include "ui_toolkit/helpers/camera_references_holder.h"

namespace Tumbletile
{

namespace
{

using LayeredTile = Ref<MahjongCommon::TileView>;

// All tiles of a pile are filed under this one id, which is also the id of the lowest layer of a
// layered board.
constexpr int PileLayerId = 0;
constexpr float ScaleInBar = 0.6f;
constexpr float GrowInBarSeconds = 0.4f;

KRLLevelRuntimeData& BoardState()
{
    return GameplayManager::Get()->KrlLevelRuntimeData();
}

/// Null while the pile is being played.
std::shared_ptr<const Level> RunningLayeredLevel()
{
    return std::dynamic_pointer_cast<const Level>(BoardState().Level());
}

// Puts a restored tile straight into the bar slot it was recorded in, without a journey from the
// board. Records and slots run in parallel, so a record at index 2 means the third slot. A tile
// without a record is left as it is.
void PutIntoRecordedSlot(const LayeredTile& tile)
{
    const auto& records = BoardState().bottomBarSlotsData;
    const auto record = std::ranges::find(records, tile->UniqueId(), &BottomBarSlotData::tileHoldingUniqueId);
    if (record == records.end())
        return;

    const auto slot = BottomBarManager::Get()->GetBottomBarSlots().at(record - records.begin());
    const Vector3 place = slot->Owner()->Position();
    slot->SetTile(tile);
    tile->Owner()->SetPosition(place);
    // The target is the place the tile already has, so that position, target and slot agree.
    tile->SetTarget(place, slot);
    tile->SetInBottomBar(true);
    tile->ChangeLayer(SceneObjectLayer::BottomBar);
    tile->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    tile->SetSortingLayer(SortingLayer::BottomBar);
    // From(0) makes the tile start at nothing and grow to 0.6 in 0.4 seconds, whatever scale the
    // pooled view had before.
    Tweens::Scale(tile->Owner(), ScaleInBar, GrowInBarSeconds).From(0);
}

}

// Stores nothing, in spite of the name, so const methods such as ScaleToFit can use it as a
// getter.
Ref<Camera> LevelManager::SetGameCamera() const
{
    return CameraReferencesHolder::Instance()->MainCamera();
}

void LevelManager::SetTileData(const TileDataList& tileDatas)
{
    // The whole pile becomes one layer keyed by unique id, so the lookups written for layers work
    // for it too.
    auto layer = std::make_shared<LayerData>(LayerData{.layerId = PileLayerId});
    for (const auto& tile : tileDatas)
        layer->tilesInLayer.Add(tile->uniqueId, tile);
    BoardState().layerData.Add(PileLayerId, std::move(layer));
}

std::shared_ptr<TileData> LevelManager::GetTileDataFromTileView(const ITileView& tileView) const
{
    return GetTileDataFromTileView(tileView, BoardState().layerData);
}

// Looks in the layer that the view names. If the board has no such layer, the error is logged,
// input is switched on and every layer is searched for the unique id instead; that search ends in
// null when no layer has the tile.
std::shared_ptr<TileData> LevelManager::GetTileDataFromTileView(const ITileView& tileView,
                                                                const LayerDataMap& currentLayerData) const
{
    if (const auto* layer = currentLayerData.Find(tileView.LayerParent()))
        return (*layer)->GetTileData(tileView.UniqueId());

    Debug::LogException(KeyNotFoundException(Format("The board has no layer {0}.", tileView.LayerParent())));
    BaseEventsManager::EnableInputEvent().Invoke();
    for (const auto& [id, layer] : currentLayerData)
    {
        if (const auto* tile = layer->tilesInLayer.Find(tileView.UniqueId()))
            return *tile;
    }
    return nullptr;
}

LayerDataList LevelManager::GetAvailableLayers() const
{
    return BoardState().AvailableLayers();
}

// The task ends one frame after the sprites were updated, so code that awaits it goes on no
// earlier than that.
Task<> LevelManager::UpdateTileViewsSpriteState(bool checkForCollectables)
{
    for (const auto& tile : GetAllRemainingTilesView(true))
        tile->UpdateSpriteBasedOnState(checkForCollectables);
    co_await NextFrame();
}

void LevelManager::CreateBlockingTilesMap(const Level& level)
{
    _startingTilesBlockingMap.clear();
    for (const TilesBlockingMap& entry : LevelScriptableExtensions::CreateBlockingTilesMap(level, false))
    {
        // This creates an entry even for a listed tile without blockers. The empty list is what
        // marks the tile as free, and RefreshBlocking relies on the entry being there.
        auto& blockers = _startingTilesBlockingMap[entry.tileUniqueId];
        for (const BlockerTile& blocker : entry.tilesBlockingThisTile)
            blockers.push_back(blocker.tileUniqueId);
    }
    // The starting map stays whole because an undo has to know which tiles the returning one
    // covered.
    _remainingTilesBlockingMap = _startingTilesBlockingMap;
    for (const auto& [tile, blockers] : _remainingTilesBlockingMap)
        RefreshBlocking(tile, false);
}

// Takes the tile out of every list it appears in, but refreshes only the tiles that this frees.
// With tile 7 under 12 and 15, taking 12 leaves {15} and tile 7 stays blocked; taking 15 empties
// the list and tile 7 can move.
void LevelManager::CheckBlockingTilesOnTileSelected(int tileUniqueId)
{
    for (auto& [tile, blockers] : _remainingTilesBlockingMap)
    {
        if (std::erase(blockers, tileUniqueId) > 0 && blockers.empty())
            RefreshBlocking(tile, true);
    }
}

// Reverses CheckBlockingTilesOnTileSelected. The remaining lists no longer name the returning
// tile, so the starting map tells which tiles it covered; each gets its blocker back and stops
// being movable.
void LevelManager::CheckBlockingTilesOnUndo(int tileUniqueId, int layerId)
{
    if (layerId == PileLayerId)
        return;
    for (const auto& [tile, blockers] : _startingTilesBlockingMap)
    {
        if (std::ranges::count(blockers, tileUniqueId) == 0)
            continue;
        _remainingTilesBlockingMap[tile].push_back(tileUniqueId);
        RefreshBlocking(tile, true);
    }
}

// The id does not tell the layer, so all layers are asked. A tile that has already been taken is
// in no list of remaining views and is passed over.
void LevelManager::RefreshBlocking(int tileUniqueId, bool checkForCollectables) const
{
    for (const auto& [id, layer] : _layerViewsInLevel)
    {
        if (const LayeredTile* tile = layer->RemainingTileViews().Find(tileUniqueId))
        {
            (*tile)->SetCanMoveOnly(_remainingTilesBlockingMap.at(tileUniqueId).empty());
            (*tile)->UpdateSpriteBasedOnState(checkForCollectables);
        }
    }
}

// Leaving out the top layer means dropping the last entry, which relies on the layers being kept
// from the lowest to the highest.
std::vector<LayeredTile> LevelManager::GetAllRemainingTilesView(bool includeTopLayer) const
{
    auto layers = _layerViewsInLevel.Values();
    if (!includeTopLayer && !layers.empty())
        layers.pop_back();
    std::vector<LayeredTile> tiles;
    for (const auto& layer : layers)
        std::ranges::copy(layer->RemainingTileViews().Values(), std::back_inserter(tiles));
    return tiles;
}

std::vector<LayeredTile> LevelManager::GetAllStartingTilesView() const
{
    std::vector<LayeredTile> tiles;
    for (const auto& [id, layer] : _layerViewsInLevel)
        std::ranges::copy(layer->StartingTileViews().Values(), std::back_inserter(tiles));
    return tiles;
}

void LevelManager::ResetLayersAndTiles()
{
    BaseLevelManager::ResetLayersAndTiles();
    _startingTilesBlockingMap.clear();
    _remainingTilesBlockingMap.clear();
    CollectableTutorialStep = nullptr;
    TutorialCollectableView = nullptr;
    // The member is emptied before the first view is destroyed, so the loop runs over its own copy
    // and is not disturbed by changes to ExistingCollectables.
    for (const auto& [id, view] : std::exchange(ExistingCollectables, {}))
    {
        if (view)
            view->DestroyCollectable();
    }
}

// Restores a layer of a game in progress. A tile in neither place is out of play and gets no view.
// A tile in the bar is listed as a starting tile but not as a remaining one. With three target
// tiles of one kind, one of them in the bar, the full amount grows by 3 and the remaining one by
// 2.
void LevelManager::CreateLayerFromData(const Ref<SceneObject>& parentGo, const LayerData& layerData,
                                       const LevelBoundaries& levelBoundaries)
{
    const auto layer = CreateLayerViewSceneObject(parentGo, layerData, levelBoundaries, true);
    for (const auto& [id, tile] : layerData.tilesInLayer)
    {
        if (!tile->isInBoard && !tile->isInBottomBar)
            continue;
        const LayeredTile view = CreateTileViewFromData(layer->Owner(), *tile);
        layer->AddTileToStartingList(view);
        if (tile->isInBoard)
            layer->AddTileViewToRemainingList(view);
        if (tile->isTarget)
            ++_targetTilesWithAmount[tile->sharedId];
        if (tile->isTarget && tile->isInBoard)
            ++_remainingTargetTilesWithAmount[tile->sharedId];
    }
    // The layer is moved away before it is made active, so it does not show in its final place
    // ahead of its entrance.
    layer->TeleportToOffScreenX();
    layer->Owner()->SetActive(true);
    _layerViewsInLevel.Add(layerData.layerId, layer);
}

// The view comes from a pool and may have served another tile, so its identity, type and place are
// set anew. A question tile gets its real kind first and the question mark on top of that.
LayeredTile LevelManager::CreateTileViewFromData(const Ref<SceneObject>& parent, const TileData& tileData)
{
    const auto tile = _tileViewPooler->GetPooledSceneObjectClass<MahjongCommon::TileView>();
    tile->SetStartingProperties(GetScriptableTileFromId(tileData.sharedId), tileData.uniqueId, tileData.layerId,
                                tileData.isTarget);
    tile->SetType(tileData.tileType);
    if (tileData.tileType == TileType::Question)
        tile->SetAsQuestionMark(*GetScriptableTileFromId(Constants::QUESTION_MARK_SHARED_ID));
    tile->Owner()->SetActive(true);

    if (tileData.isInBoard)
    {
        tile->Owner()->SetParent(parent);
        tile->Owner()->SetPosition(tileData.startPositionOnBoard);
    }
    else
        PutIntoRecordedSlot(tile);
    return tile;
}

// Layer 0 stands where the data puts it and needs no previous layer; every other layer does, as it
// takes its x from there. Layer 3 is shifted in y by three times LAYER_OFFSET_Y.
Vector3 LevelManager::GetLayerPos(int layerId, const Layer& layer, const Ref<LayerView>& previousLayer)
{
    if (layerId == 0)
        return layer.position;
    return {previousLayer->StartPosX(), layer.position.y + static_cast<float>(layerId) * Constants::LAYER_OFFSET_Y,
            layer.position.z};
}

void LevelManager::DebugRemoveOffsetsFromLayers() const
{
    const auto level = RunningLayeredLevel();
    if (!level)
        return;
    // Works on a copy, so that the running level keeps the positions that
    // DebugEnableOffsetsToLayers puts back.
    Level squared = *level;
    const auto positions = LevelScriptableExtensions::RemoveOffsetsFromLayers(squared);
    for (const auto& [id, layer] : _layerViewsInLevel)
        layer->Owner()->SetPosition(positions.at(id));
}

void LevelManager::DebugEnableOffsetsToLayers() const
{
    const auto level = RunningLayeredLevel();
    if (!level)
        return;
    for (const auto& [id, layer] : _layerViewsInLevel)
        layer->Owner()->SetPosition(level->layers.at(id).position);
}

// Returns the factor that fits the board into 92 percent of the camera's width, at most 1, so a
// small board is not enlarged. Positions mark tile centres, so one tile's width is added to their
// span. With 8 columns and centres from -3.5 to 3.5, the span is 7, a tile 7 / 7 = 1 and the board
// 8 wide; a camera 5 wide leaves 4.6, which gives 0.575.
float LevelManager::ScaleToFit(const Level& level) const
{
    constexpr float ShareOfWidth = 0.92f;
    float widest = 0;
    for (const Layer& layer : level.layers)
        widest = std::max(widest, layer.layerSize.x);
    const auto tiles = GetAllStartingTilesView();
    if (tiles.size() < 2 || widest <= 0)
        return 1;
    float left = tiles.front()->Owner()->Position().x;
    float right = left;
    for (const auto& tile : tiles)
    {
        left = std::min(left, tile->Owner()->Position().x);
        right = std::max(right, tile->Owner()->Position().x);
    }
    // A single column has no spacing to measure and would divide by zero, so its tile counts as 1
    // wide.
    const float tileWidth = widest > 1 ? (right - left) / (widest - 1) : 1;
    const float boardWidth = (right - left) + tileWidth;
    const float view = SetGameCamera()->WorldRect().Size().x * ShareOfWidth;
    return boardWidth > view ? view / boardWidth : 1;
}

Task<> LevelManager::DealLayeredLevel(const Level& level, const std::vector<int>& deal)
{
    // Each kind is fetched once, in the order of its first appearance: a deal of 5, 3, 5 gives the
    // kinds 5 and 3.
    TileKinds kinds;
    for (const int kind : deal)
    {
        if (std::ranges::none_of(kinds, [&](const auto& known) { return known->id == kind; }))
            kinds.push_back(GetScriptableTileFromId(kind));
    }
    if (!_layeredBoard)
        _layeredBoard = SceneObject::Create("LayeredBoard", _board);
    // The board object is reused and still has the scale of the last deal. ScaleToFit measures
    // world positions, which a leftover scale would distort.
    _layeredBoard->SetLocalScale(1);
    int uniqueTileId = 0;
    for (int layerId = 0; layerId < std::ssize(level.layers); ++layerId)
    {
        const Layer& layer = level.layers[static_cast<std::size_t>(layerId)];
        BoardState().layerData.Add(layerId, CreateLayer(_layeredBoard, layer, layerId, uniqueTileId, kinds, deal,
                                                        level.boundaries, level.tileSettings.targetTiles));
        // Ids run on through the layers to stay unique: after a first layer of 20 tiles, the
        // second starts at 20.
        uniqueTileId += layer.TotalTilesInLayer();
    }
    // The tiles are placed: shrinking their parent now shrinks the board, so that a wide level fits the screen.
    _layeredBoard->SetLocalScale(ScaleToFit(level));
    _remainingTargetTilesWithAmount = _targetTilesWithAmount;
    CreateBlockingTilesMap(level);

    // Every layer is set moving before the first one is awaited, so they arrive together and the
    // wait lasts as long as the slowest.
    std::vector<Task<>> arrivals;
    for (const auto& [id, layer] : _layerViewsInLevel)
        arrivals.push_back(layer->AnimateInGameScreen(false).Play().AsTask());
    for (auto& arrival : arrivals)
        co_await std::move(arrival);
}

}
