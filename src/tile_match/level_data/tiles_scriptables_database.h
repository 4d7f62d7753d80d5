#pragma once

#include "runtime/ordered_map.h"
#include "tile_match/level_data/singleton_data_asset.h"
#include "tile_match/level_data/tile_scriptable.h"

namespace Tumbletile
{

/// The catalogue of tile kinds.
class TilesScriptablesDatabase : public DataAssets::SingletonDataAsset<TilesScriptablesDatabase>
{
public:
    static constexpr std::string_view File = "config/tile_match/tiles.json";

    std::vector<std::shared_ptr<TileScriptable>> normalTiles;
    std::vector<std::shared_ptr<TileScriptable>> specialTiles;

    /// By id.
    const OrderedMap<int, Ref<TileScriptable>>& AllTiles() const { return _allTiles; }
    const OrderedMap<TileGroup, std::vector<Ref<TileScriptable>>>& TileGroups() const { return _tileGroups; }

    /// Group after group. Throws for a group that has no kinds.
    std::vector<Ref<TileScriptable>> GetTilesGroup(const std::vector<TileGroup>& groups) const;

    /// Whether a pile may hold tiles of this kind.
    bool IsNormalKind(int id) const;

    /// Builds the two maps. Throws when two kinds share an id.
    void OnEnable() override;
    void Fields(JsonFields& field);

private:
    OrderedMap<int, Ref<TileScriptable>> _allTiles;
    OrderedMap<TileGroup, std::vector<Ref<TileScriptable>>> _tileGroups;
};

}
