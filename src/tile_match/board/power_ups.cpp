/*
 * Connects the power-up rules to the running level. It reads the kinds in the bottom bar, takes
 * the layers and open goals from the level manager, and lets ChooseKind, FetchTiles,
 * FindLightningTriple and DealKindsAnew decide. Only the shuffle writes to tile views here; the
 * other calls hand back tile records for the caller to act on.
 */
#include "tile_match/board/power_ups.h"

#include "tile_match/board/base_level_manager.h"
#include "tile_match/board/bottom_bar_manager.h"

namespace Tumbletile
{

namespace PowerUps
{

namespace
{

/// The kinds of the bar's tiles that a triple can still be built on.
std::vector<int> GetTilesInBottomBar(BarSlots bottomBarTiles, FetchTilesType fetchTilesType)
{
    std::vector<int> kinds;
    for (const auto& slot : bottomBarTiles)
    {
        // Passes over empty slots, tiles that something else is already manipulating, and tiles
        // with a collectable.
        const auto& tile = slot->TileViewHolding();
        if (!tile || tile->CurrentManipulatedBy() != TileViewManipulator::NONE || tile->GetCollectableOnTile())
            continue;
        // A magnet builds only on targets in the bar, so a bar without any gives an empty list and
        // the choice falls to a seed from the board.
        if (fetchTilesType != FetchTilesType::Magnet || tile->IsTarget())
            kinds.push_back(tile->SharedId());
    }
    return kinds;
}

}

TileDataList FetchTilesForPowerUp(BaseLevelManager& levelManager, BarSlots bottomBarTiles,
                                  FetchTilesType fetchTilesType, bool setInBottomBar)
{
    const KindChoice choice = GetTileIdWithAmountToUseBasedOnBottomBar(levelManager, bottomBarTiles, fetchTilesType);
    return FetchTiles(levelManager.GetAvailableLayers(), choice, fetchTilesType, setInBottomBar);
}

KindChoice GetTileIdWithAmountToUseBasedOnBottomBar(const BaseLevelManager& levelManager, BarSlots bottomBarTiles,
                                                    FetchTilesType fetchTilesType)
{
    const auto isOpenTarget = [&](int kind) { return levelManager.IsTarget(kind); };
    return ChooseKind(GetTilesInBottomBar(bottomBarTiles, fetchTilesType), fetchTilesType, isOpenTarget);
}

TileDataList LightningBoltTiles(BaseLevelManager& levelManager)
{
    return FindLightningTriple(levelManager.GetAvailableLayers());
}

void ShufflePowerUp(BaseLevelManager& levelManager, const LayerDataList& layerDataInLevel)
{
    const auto& slots = BottomBarManager::Get()->GetBottomBarSlots();
    // The false puts the fetched tiles back on the board, so they take part in the deal like the
    // rest.
    DealKindsAnew(layerDataInLevel, FetchTilesForPowerUp(levelManager, slots, FetchTilesType::Shuffle, false));
    for (const auto& layer : layerDataInLevel)
    {
        for (const auto& tile : layer->GetTilesInBoard())
        {
            // The deal changed only the records, so each view is brought in line with its own
            // record afterwards.
            const auto view = levelManager.GetTileViewInBoard(*tile);
            view->SetSharedId(tile->sharedId);
            view->SetType(tile->tileType);
            view->SetIsTarget(tile->isTarget);
        }
    }
}

}

}
