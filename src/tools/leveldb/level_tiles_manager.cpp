/*
 * Decides which tile kinds a level uses and returns them as settings with a count and a list of
 * ids. The CreateTileSettings overloads keep a selection that already has the right size, adjust
 * one of another size and draw at random where there is none to use. Drawing goes through
 * GetTilesToUse, adjusting through CheckAndAdjustForUniqueTiles. Without a tile database the
 * lookups return an empty result, while DrawIds and AdjustedSelection throw.
 */
#include "tools/leveldb/level_tiles_manager.h"

#include "runtime/random.h"
#include "tile_match/level_data/layered/level.h"
#include "tile_match/level_data/layered/level_database.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tools/leveldb/database_records.h"

namespace Tumbletile::LevelDatabase::LevelTilesManager
{

namespace
{

Ref<TilesScriptablesDatabase> Database()
{
    return TilesScriptablesDatabase::Get();
}

bool Holds(const std::vector<int>& list, int id)
{
    return std::ranges::find(list, id) != list.end();
}

/// The level's own choice is kept or brought to its count; a choice of every kind is no choice.
bool IsAChoice(std::size_t selected)
{
    return selected >= 1 && selected != static_cast<std::size_t>(MAX_TILES_COUNT);
}

int RandomKindCount(int totalTiles)
{
    // At most a third of the tiles, capped by MAX_TILES_COUNT. Range leaves out its upper bound,
    // as the index draw in GetTilesToUse needs, so 30 tiles give at most 9 kinds, and 9 tiles give
    // 2. With a most below 3 there is nothing to choose between, hence the fixed minimum.
    const int most = std::min(totalTiles / 3, MAX_TILES_COUNT);
    return most >= 3 ? Random::Range(MIN_TILES_COUNT, most) : MIN_TILES_COUNT;
}

std::vector<int> DrawIds(int uniqueTiles)
{
    // A count of 0 can be passed on as it is, since GetTilesToUse applies DrawnCount itself.
    const auto tiles = GetTilesToUse(uniqueTiles);
    if (!tiles)
        throw InvalidOperationException("There is no tile database to draw kinds from.");
    return ConvertScriptablesToIDs(*tiles);
}

/// A count of 0 draws two kinds, and says so.
int DrawnCount(int uniqueTiles)
{
    return uniqueTiles == 0 ? MIN_TILES_COUNT : uniqueTiles;
}

TileSettings AdjustedSelection(int uniqueTilesCount, const std::vector<int>& selected,
                               const std::vector<TargetTile>& targetTiles,
                               const std::vector<TargetTile>& nonTargetTiles)
{
    // Filled in order of importance, targets first. If the list is too long for the count, it is
    // cut down by the value at its end, so the targets are the last to go.
    std::vector<int> working;
    for (const TargetTile& target : targetTiles)
        working.push_back(target.tileAssetId);
    // Two passes put the non-targets with a count above 0 ahead of the others: counts of 0, 6, 0,
    // 3 are taken in the order second, fourth, first, third.
    for (const bool counted : {true, false})
    {
        for (const TargetTile& other : nonTargetTiles)
        {
            if ((other.count > 0) == counted)
                working.push_back(other.tileAssetId);
        }
    }

    std::vector<int> starting = selected;
    // Needed for the groups below. An id that the database lacks throws KeyNotFoundException from
    // this call.
    const auto kinds = ConvertIDsToScriptable(starting, false);
    if (!kinds)
        throw InvalidOperationException("There is no tile database to take kinds from.");
    std::vector<TileGroup> themes;
    for (const auto& kind : *kinds)
    {
        if (std::ranges::find(themes, kind->tileGroup) == themes.end())
            themes.push_back(kind->tileGroup);
    }
    // Extra kinds come only from the groups that the selection already uses, and leave out the
    // selected kinds themselves.
    std::vector<int> candidates;
    for (const auto& kind : Database()->GetTilesGroup(themes))
    {
        if (!Holds(starting, kind->id))
            candidates.push_back(kind->id);
    }
    CheckAndAdjustForUniqueTiles(working, candidates, starting, uniqueTilesCount);
    return {.uniqueTilesCount = uniqueTilesCount,
            .selectedTileScriptables = std::move(working),
            .targetTiles = targetTiles,
            .nonTargetTiles = nonTargetTiles};
}

}

std::optional<Tiles> GetTilesToUse(int uniqueTiles)
{
    const auto database = Database();
    if (!database)
        return std::nullopt;
    // A copy to draw from. Each pick is removed from it, so no entry is drawn twice. If it runs
    // dry the result is shorter: 5 wanted from 4 kinds gives 4.
    Tiles pool = database->AllTiles().Values();
    const int wanted = DrawnCount(uniqueTiles);
    Tiles picked;
    while (std::ssize(picked) < wanted && !pool.empty())
    {
        const auto place = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        picked.push_back(*place);
        pool.erase(place);
    }
    return picked;
}

std::vector<int> ConvertScriptablesToIDs(const Tiles& tiles)
{
    std::vector<int> ids;
    for (const auto& tile : tiles)
        ids.push_back(tile->id);
    return ids;
}

std::optional<Tiles> ConvertIDsToScriptable(const std::vector<int>& tiles, bool isSandbox)
{
    // No database gives an empty optional, while an unknown id throws. A returned list therefore
    // has one kind per id, in the same order.
    if (!Database())
        return std::nullopt;
    Tiles kinds;
    for (const int id : tiles)
    {
        const auto kind = ConvertIdToScriptable(id, isSandbox);
        if (!kind)
            throw KeyNotFoundException(Format("The tile database has no kind {0}.", id));
        kinds.push_back(kind);
    }
    return kinds;
}

Ref<TileScriptable> ConvertIdToScriptable(int tileId, bool isSandbox)
{
    const auto database = Database();
    if (!database)
        return {};
    // The sandbox searches normalTiles alone, so an id that only AllTiles holds gives an empty
    // reference here.
    if (isSandbox)
    {
        const auto kind = std::ranges::find(database->normalTiles, tileId, [](const auto& tile) { return tile->id; });
        return kind == database->normalTiles.end() ? Ref<TileScriptable>() : Ref<TileScriptable>(*kind);
    }
    const auto* kind = database->AllTiles().Find(tileId);
    return kind == nullptr ? Ref<TileScriptable>() : *kind;
}

void CheckAndAdjustForUniqueTiles(std::vector<int>& tileSelection, std::vector<int>& tilesOutOfOriginalSelection,
                                  std::vector<int>& originalTileSelection, int uniqueTilesCount)
{
    while (std::ssize(tileSelection) < uniqueTilesCount)
    {
        // The original selection is used up before the other candidates, each from its back. With
        // {1, 2} selected, originals {1, 2, 3}, candidates {8, 9} and a count of 4, the 3 is
        // added, 2 and 1 are skipped as already held, and 9 completes {1, 2, 3, 9}. Both source
        // lists are consumed, so callers pass copies.
        std::vector<int>& from = !originalTileSelection.empty() ? originalTileSelection : tilesOutOfOriginalSelection;
        if (from.empty())
            throw InvalidOperationException(
                Format("Only {0} kinds can be found for a level of {1}.", tileSelection.size(), uniqueTilesCount));
        // A kind that the selection holds already would leave it with fewer kinds than it counts.
        if (!Holds(tileSelection, from.back()))
            tileSelection.push_back(from.back());
        // Dropped even when it was skipped, or the loop would meet the same id again without end.
        from.pop_back();
    }
    // Erases the first entry equal to the last one: {5, 7, 5} becomes {7, 5}. Without duplicates,
    // that is the last entry itself.
    while (std::ssize(tileSelection) > uniqueTilesCount)
        tileSelection.erase(std::ranges::find(tileSelection, tileSelection.back()));
}

TileSettings CreateTileSettings(const DatabaseLevel& databaseLevel)
{
    if (!databaseLevel.tileSettings)
    {
        const int count = RandomKindCount(DatabaseLevels::TotalSelected(databaseLevel));
        return {.uniqueTilesCount = count, .selectedTileScriptables = DrawIds(count)};
    }
    const TileSettings& settings = *databaseLevel.tileSettings;
    const std::size_t selected = settings.selectedTileScriptables.size();
    if (settings.uniqueTilesCount != 0 && IsAChoice(selected))
    {
        if (selected == static_cast<std::size_t>(settings.uniqueTilesCount))
            return settings;
        return AdjustedSelection(settings.uniqueTilesCount, settings.selectedTileScriptables, settings.targetTiles,
                                 settings.nonTargetTiles);
    }
    // Reached with a count of 0, an empty selection or one of MAX_TILES_COUNT entries. Count and
    // draw both go through DrawnCount, so a stored 0 becomes 2 and two kinds are asked for.
    return {.uniqueTilesCount = DrawnCount(settings.uniqueTilesCount),
            .selectedTileScriptables = DrawIds(settings.uniqueTilesCount),
            .targetTiles = settings.targetTiles,
            .nonTargetTiles = settings.nonTargetTiles};
}

TileSettings CreateTileSettings(const Level& level)
{
    const TileSettings& settings = level.tileSettings;
    const std::size_t selected = settings.selectedTileScriptables.size();
    if (settings.uniqueTilesCount != 0 && IsAChoice(selected))
    {
        if (selected == static_cast<std::size_t>(settings.uniqueTilesCount))
            return settings;
        // The candidates are the database's kinds: its ids need not run from 0.
        std::vector<int> candidates;
        // Without a database the candidates stay empty: a selection can still be cut down, but
        // growing it throws.
        if (const auto database = Database())
            candidates = database->AllTiles().Keys();
        // Sorted so that the highest free id is taken first, whatever order Keys gives.
        std::ranges::sort(candidates);
        std::erase_if(candidates, [&](int id) { return Holds(settings.selectedTileScriptables, id); });
        std::vector<int> starting = settings.selectedTileScriptables;
        std::vector<int> rebuilt;
        // Starts from an empty list and takes from the back, so {4, 6, 9} cut to 2 becomes {9, 6};
        // grown to 4 with candidates {1, 2, 3}, it becomes {9, 6, 4, 3}. Unlike in
        // AdjustedSelection, the target lists do not steer the choice and are only copied along.
        CheckAndAdjustForUniqueTiles(rebuilt, candidates, starting, settings.uniqueTilesCount);
        return {.uniqueTilesCount = settings.uniqueTilesCount,
                .selectedTileScriptables = std::move(rebuilt),
                .targetTiles = settings.targetTiles,
                .nonTargetTiles = settings.nonTargetTiles};
    }
    return {.uniqueTilesCount = DrawnCount(settings.uniqueTilesCount),
            .selectedTileScriptables = DrawIds(settings.uniqueTilesCount)};
}

TileSettings CreateTileSettings(int uniqueTilesCount, const std::optional<std::vector<int>>& selectedTiles,
                                const std::vector<TargetTile>& targetTiles,
                                const std::vector<TargetTile>& nonTargetTiles)
{
    if (!selectedTiles || selectedTiles->empty())
        return {.uniqueTilesCount = DrawnCount(uniqueTilesCount), .selectedTileScriptables = DrawIds(uniqueTilesCount)};
    // A selection of MAX_TILES_COUNT entries is not treated as a missing choice here, unlike in
    // the other overloads; only its size against the count matters.
    if (std::ssize(*selectedTiles) != uniqueTilesCount)
        return AdjustedSelection(uniqueTilesCount, *selectedTiles, targetTiles, nonTargetTiles);
    return {.uniqueTilesCount = uniqueTilesCount,
            .selectedTileScriptables = *selectedTiles,
            .targetTiles = targetTiles,
            .nonTargetTiles = nonTargetTiles};
}

}
