#pragma once

#include "runtime/ordered_map.h"
#include "tile_match/level_data/tile_type.h"

namespace Tumbletile
{

/// Decides the kind of every tile of a layered level. A deal lists the kinds by unique tile id.
namespace TileDealing
{

/// The objectives, the other kinds that have an amount, and triples of further kinds up to `levelTotalTiles`. A
/// non-objective without an amount only suggests a kind, as `kindsAlreadyChosen` do.
std::vector<int> CreateTileIds(const OrderedMap<int, int>& objectives, const OrderedMap<int, int>& nonObjectives,
                               int uniqueTiles, int levelTotalTiles, const std::vector<int>& kindsAlreadyChosen);

/// Swaps tiles of `kind` onto the three places that the second level's tutorial points at.
void PlaceTutorialTriple(std::vector<int>& deal, int kind);

/// Swaps jokers onto the places that ask for one.
void PlaceJokers(std::vector<int>& deal, const OrderedMap<int, TileType>& predefinedSpecialTiles);

}

}
