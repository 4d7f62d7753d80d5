#pragma once

#include "runtime/ref.h"
#include "tile_match/board/layer_data.h"

#include <functional>
#include <span>

namespace Tumbletile
{

class BaseLevelManager;
class BottomBarTileView;

/// Decides which tiles of the board a power-up takes. Moving them is the caller's job.
namespace PowerUps
{

using BarSlots = std::span<const Ref<BottomBarTileView>>;

/// Whether some tile of a goal kind has yet to reach the bar.
using IsOpenTarget = std::function<bool(int sharedId)>;

/// A kind, and how many more tiles of it complete a triple. A `tileId` below 1 is no choice.
struct KindChoice
{
    int tileId = -1;
    int amount = 3;

    bool operator==(const KindChoice&) const = default;
};

/// The tiles that make a triple with the bar's; fewer when the board lacks them.
TileDataList FetchTilesForPowerUp(BaseLevelManager& levelManager, BarSlots bottomBarTiles,
                                  FetchTilesType fetchTilesType, bool setInBottomBar);

KindChoice GetTileIdWithAmountToUseBasedOnBottomBar(const BaseLevelManager& levelManager, BarSlots bottomBarTiles,
                                                    FetchTilesType fetchTilesType);

/// A triple of the top layer, filler if there is any; else empty. It flags nothing.
TileDataList LightningBoltTiles(BaseLevelManager& levelManager);

/// Deals the kinds anew over the layers' records and their tiles, keeping on top what completes a triple. The tiles'
/// pictures are left to the caller.
void ShufflePowerUp(BaseLevelManager& levelManager, const LayerDataList& layerDataInLevel);

// The rules behind these, which need no scene.

/// `barKinds` has the kind of each tile in the bar that counts, in slot order.
KindChoice ChooseKind(const std::vector<int>& barKinds, FetchTilesType fetchTilesType,
                      const IsOpenTarget& isOpenTarget);
TileDataList FetchTiles(const LayerDataList& layers, KindChoice choice, FetchTilesType fetchTilesType,
                        bool setInBottomBar);
TileDataList FindLightningTriple(const LayerDataList& layers);
/// As many tiles of one kind as `keptOnTop` holds end up in the top layers.
void DealKindsAnew(const LayerDataList& layers, const TileDataList& keptOnTop);

/// The first question tile trades places with the last tile.
void MoveQuestionMarkToEnd(TileDataList& tilesList);

}

}
