/*
 * Indexes the listed tile kinds by id and by group in OnEnable, which must run after the lists are
 * filled and before GetTilesGroup reads its map; IsNormalKind searches the normal list directly.
 */
#include "tile_match/level_data/tiles_scriptables_database.h"

namespace Tumbletile
{

std::vector<Ref<TileScriptable>> TilesScriptablesDatabase::GetTilesGroup(const std::vector<TileGroup>& groups) const
{
    std::vector<Ref<TileScriptable>> tiles;
    // A group named twice adds its kinds twice.
    for (const TileGroup group : groups)
        std::ranges::copy(_tileGroups.at(group), std::back_inserter(tiles));
    return tiles;
}

bool TilesScriptablesDatabase::IsNormalKind(int id) const
{
    return std::ranges::any_of(normalTiles, [id](const auto& tile) { return tile->id == id; });
}

void TilesScriptablesDatabase::OnEnable()
{
    // Without this, a second enable would meet its own ids again and throw.
    _allTiles.clear();
    _tileGroups.clear();
    for (const auto& tile : specialTiles)
        _allTiles.Add(tile->id, tile);
    for (const auto& tile : normalTiles)
        _allTiles.Add(tile->id, tile);
    for (const auto& [id, tile] : _allTiles)
        _tileGroups[tile->tileGroup].push_back(tile);
}

void TilesScriptablesDatabase::Fields(JsonFields& field)
{
    field("normalTiles", normalTiles);
    field("specialTiles", specialTiles);
}

}
