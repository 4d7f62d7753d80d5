#pragma once

#include "tile_match/board/bottom_bar_slot_data.h"
#include "tile_match/board/layer_data.h"
#include "tile_match/gameplay/move.h"

namespace Tumbletile
{

class ILevel;
struct Level;
struct LevelData;

/// The board of the running attempt: its tiles, the bar and the moves that can be undone. The gameplay manager owns it.
class KRLLevelRuntimeData
{
public:
    std::vector<Move> undoList;
    int progressionLevelIndex = 0;
    /// By layer id; the last one is on top.
    LayerDataMap layerData;
    std::vector<BottomBarSlotData> bottomBarSlotsData;

    /// Empties everything for a new attempt.
    void Setup(int noOfBottomBarTiles, const LevelData& level);
    void Setup(int noOfBottomBarTiles, std::shared_ptr<const Tumbletile::Level> level);

    std::shared_ptr<const ILevel> Level();
    /// The level's, or -1 when there is none.
    int GetHashCode();

    /// Some tile is still on the board.
    bool HasValues() const;
    /// The share of the tiles that have left the board, from 0 to 1.
    float GetProgressPercentage() const;
    /// On the board and in the bar.
    int GetTilesRemaining() const;
    /// The layers that have a tile on the board.
    LayerDataList AvailableLayers() const;

    /// Of the top layer's first question tile, or -1.
    int GetQuestionTileUniqueId() const;

    /// The unique ids of the bar's tiles, filled up to a triple with tiles of one kind and a joker of the top layer.
    /// When there is no such triple, that is reported and nothing is given.
    std::optional<std::vector<int>> GetTilesForJokerTutorial(int tileSharedId) const;
    std::optional<std::vector<int>> GetTilesForJokerTutorial() const;

    void Fields(JsonFields& field);

private:
    void Reset(int noOfBottomBarTiles, int levelIndex);
    int TilesInBoardCount() const;
    std::vector<int> TilesInBar() const;
    TileDataList TopLayerTiles() const;

    std::shared_ptr<const ILevel> _level;
};

}
