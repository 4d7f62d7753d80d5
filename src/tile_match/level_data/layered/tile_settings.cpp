/*
 * Reads and writes the tile choice of a layered level, compares two such choices, and derives a
 * copy with scaled target amounts. Kinds are compared and joined in list order, so a reordered
 * list counts as another choice.
 */
#include "tile_match/level_data/layered/tile_settings.h"

#include "foundation/utilities/number_extensions.h"
#include "runtime/json_record.h"
#include "tile_match/level_data/constants.h"

namespace Tumbletile
{

using Constants::TilesPerMatch;

void TargetTile::Fields(JsonFields& field)
{
    field("tileAssetId", tileAssetId);
    field("count", count);
}

std::optional<TargetTile> TargetTileListExtensions::Contains(const std::vector<TargetTile>& targetTiles,
                                                             int tileAssetId)
{
    const auto tile = std::ranges::find(targetTiles, tileAssetId, &TargetTile::tileAssetId);
    return tile == targetTiles.end() ? std::nullopt : std::optional(*tile);
}

std::string TileSettings::GetHashString() const
{
    return ToText(uniqueTilesCount) + Join("", selectedTileScriptables);
}

bool TileSettings::IsDifferent(const std::optional<TileSettings>& a, const std::optional<TileSettings>& b)
{
    // Two absent settings are the same, and one absent differs from one present. Past this check
    // both can be dereferenced.
    if (!a || !b)
        return a.has_value() != b.has_value();
    return a->uniqueTilesCount != b->uniqueTilesCount || a->selectedTileScriptables != b->selectedTileScriptables;
}

TileSettings TileSettings::WithScaledTargets(float targetMultiplier) const
{
    const auto scale = [&](auto amount) { return TruncateToInt(static_cast<float>(amount + 1) * targetMultiplier); };

    auto largestFirst = targetTiles;
    // Targets of equal count keep their list order, so the same ones are dropped on each run.
    std::ranges::stable_sort(largestFirst, std::greater(), &TargetTile::count);
    // Four targets at 0.5 give (4 + 1) * 0.5 = 2.5, so the two largest stay whatever their count.
    // At least one place is kept, even at a multiplier of 0.
    const int alwaysKept = std::max(1, scale(largestFirst.size()));

    TileSettings scaled = *this;
    scaled.targetTiles.clear();
    int place = 0;
    for (TargetTile target : largestFirst)
    {
        if (++place > alwaysKept && target.count < 2 * TilesPerMatch)
            continue;
        // A single match stays as it is. With three tiles per match, 9 at 0.5 becomes 10 * 0.5 =
        // 5, and then 6.
        if (target.count != TilesPerMatch)
            target.count = ToNearestMultiple(scale(target.count), TilesPerMatch);
        scaled.targetTiles.push_back(target);
    }
    return scaled;
}

void TileSettings::Fields(JsonFields& field)
{
    field("uniqueTilesCount", uniqueTilesCount);
    field("selectedTileScriptables", selectedTileScriptables);
    field("targetTiles", targetTiles);
    field("nonTargetTiles", nonTargetTiles);
}

}
