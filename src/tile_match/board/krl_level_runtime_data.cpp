/*
 * Holds the state of one attempt and answers questions by recounting tile flags and slot records
 * on each call, so no count can go stale. Both setups pass through Reset, which leaves no layers
 * and a row of empty slot records; the layers are filled in afterwards from outside. The level is
 * looked up by its index on first use and kept until the next reset. The joker search starts from
 * the tiles in the bar and completes them from the last layer.
 */
#include "tile_match/board/krl_level_runtime_data.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/layered/level.h"

namespace Tumbletile
{

namespace
{

constexpr int None = -1;

void ReportMissingJokerTriple(int kind, const TileDataList& topLayer)
{
    std::string layout;
    for (const auto& tile : topLayer)
        layout += Format("{0} ", tile->sharedId);
    const Exception error(Format(
        "Infinity loop detected when trying to find joker tutorial tiles. Tile Shared ID: {0} / Top Layer layout: {1}",
        kind, layout));
    // The report is sent without waiting for it to finish.
    FirebaseCrashlytics::Instance().LogExceptionAsync(std::make_exception_ptr(error)).Forget();
}

}

void KRLLevelRuntimeData::Setup(int noOfBottomBarTiles, const LevelData& level)
{
    // Leaves the level unset, so the first call of Level() looks it up.
    Reset(noOfBottomBarTiles, level.GlobalLevelIndex());
}

void KRLLevelRuntimeData::Setup(int noOfBottomBarTiles, std::shared_ptr<const Tumbletile::Level> level)
{
    Reset(noOfBottomBarTiles, level->globalLevelIndex);
    // This must follow Reset, which reads the index from the level and also clears the stored
    // pointer.
    _level = std::move(level);
}

std::shared_ptr<const ILevel> KRLLevelRuntimeData::Level()
{
    // A lookup that gives null is not remembered, so the next call tries again.
    if (!_level)
        _level = KrlDataManager::Get()->GetLevelScriptable(progressionLevelIndex);
    return _level;
}

int KRLLevelRuntimeData::GetHashCode()
{
    // Returns before Level() is called, so an index of -1 causes no lookup.
    if (progressionLevelIndex == None)
        return None;
    const auto level = Level();
    return level ? level->GetHashCode() : None;
}

bool KRLLevelRuntimeData::HasValues() const
{
    return TilesInBoardCount() > 0;
}

float KRLLevelRuntimeData::GetProgressPercentage() const
{
    int allTiles = 0;
    // Tiles that left the board keep their records, so this sum stays the full total. With 30
    // records and 12 still on the board the result is 1 - 12 / 30 = 0.6; with no records it is 0,
    // which avoids a division by zero.
    for (const auto& [id, layer] : layerData)
        allTiles += layer->Size();
    return allTiles == 0 ? 0 : 1 - static_cast<float>(TilesInBoardCount()) / static_cast<float>(allTiles);
}

int KRLLevelRuntimeData::GetTilesRemaining() const
{
    return TilesInBoardCount() + static_cast<int>(TilesInBar().size());
}

LayerDataList KRLLevelRuntimeData::AvailableLayers() const
{
    LayerDataList layers = layerData.Values();
    std::erase_if(layers, [](const auto& layer) { return layer->TilesInBoardCount() == 0; });
    return layers;
}

int KRLLevelRuntimeData::GetQuestionTileUniqueId() const
{
    if (!HasValues())
        return None;
    const TileDataList tiles = TopLayerTiles();
    const auto question = std::ranges::find(tiles, TileType::Question, &TileData::tileType);
    return question == tiles.end() ? None : (*question)->uniqueId;
}

std::optional<std::vector<int>> KRLLevelRuntimeData::GetTilesForJokerTutorial(int tileSharedId) const
{
    const TileDataList tiles = TopLayerTiles();
    std::vector<int> triple = TilesInBar();
    // An empty bar gets two tiles of the kind and then a joker, a bar with one tile gets one and a
    // joker, and a bar with two gets just the joker. A bar that already holds three or more is
    // returned unchanged.
    while (std::ssize(triple) < Constants::TilesPerMatch)
    {
        const bool needsJoker = std::ssize(triple) == Constants::TilesPerMatch - 1;
        const auto next = std::ranges::find_if(tiles, [&](const auto& tile) {
            const bool fits = needsJoker ? tile->tileType == TileType::Joker : tile->sharedId == tileSharedId;
            // A tile in the bar still has its record in the layer, so without the id check it
            // could be chosen twice.
            return fits && std::ranges::count(triple, tile->uniqueId) == 0;
        });
        // A pass that adds nothing would repeat forever, so the search has to end here.
        if (next == tiles.end())
        {
            ReportMissingJokerTriple(tileSharedId, tiles);
            return std::nullopt;
        }
        triple.push_back((*next)->uniqueId);
    }
    return triple;
}

std::optional<std::vector<int>> KRLLevelRuntimeData::GetTilesForJokerTutorial() const
{
    const TileDataList tiles = TopLayerTiles();
    const auto paired = std::ranges::find_if(tiles, [&](const auto& tile) {
        return tile->sharedId != Constants::JOKER_SHARED_ID &&
               std::ranges::count(tiles, tile->sharedId, &TileData::sharedId) >= 2;
    });
    // Without a pair the kind is -1. That can still succeed when the bar holds two tiles, because
    // then only a joker is sought.
    return GetTilesForJokerTutorial(paired == tiles.end() ? None : (*paired)->sharedId);
}

// The layers and the level are not among the fields; the level can be looked up again from its
// index.
void KRLLevelRuntimeData::Fields(JsonFields& field)
{
    field("undoList", undoList);
    field("progressionLevelIndex", progressionLevelIndex);
    field("bottomBarSlotsData", bottomBarSlotsData);
}

void KRLLevelRuntimeData::Reset(int noOfBottomBarTiles, int levelIndex)
{
    undoList.clear();
    layerData.clear();
    bottomBarSlotsData.assign(noOfBottomBarTiles, {});
    progressionLevelIndex = levelIndex;
    _level = nullptr;
}

int KRLLevelRuntimeData::TilesInBoardCount() const
{
    int tiles = 0;
    for (const auto& [id, layer] : layerData)
        tiles += layer->TilesInBoardCount();
    return tiles;
}

// Empty slots are skipped, so a position in the result is not a slot index.
std::vector<int> KRLLevelRuntimeData::TilesInBar() const
{
    std::vector<int> uniqueIds;
    for (const BottomBarSlotData& slot : bottomBarSlotsData)
    {
        if (slot.IsOccupied())
            uniqueIds.push_back(slot.tileHoldingUniqueId);
    }
    return uniqueIds;
}

TileDataList KRLLevelRuntimeData::TopLayerTiles() const
{
    return layerData.empty() ? TileDataList() : layerData.Values().back()->tilesInLayer.Values();
}

}
