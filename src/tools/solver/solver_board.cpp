/*
 * Plays one layered board in memory, attempt after attempt, and tells when an attempt is won or
 * lost. The blueprint is turned once into a constant graph of covers that boards can share;
 * BuildAttempt copies it, opens the uncovered tiles and deals the seed's kinds. PlayTile then
 * takes a tile off the open list, frees the tiles under it and hands it to the bar, where a third
 * tile of a kind clears the other two. CheckGameOver reads the bar's failure flag, the open list
 * and the target counts that the plays leave behind.
 */
#include "tools/solver/solver_board.h"

#include "foundation/logging/debug.h"
#include "foundation/utilities/list_extensions.h"
#include "tools/tester/level_blueprint.h"
#include "tools/tester/tester_persistence.h"
#include "tools/tester/tester_tile_view.h"

#include <charconv>

namespace Tumbletile::Tester
{

std::shared_ptr<const SolverBoard::Blueprint> SolverBoard::Blueprint::From(const LevelBlueprint& blueprint)
{
    auto board = std::make_shared<Blueprint>();
    const int count = static_cast<int>(blueprint.tilesMap.size());
    // Sized before any entry is read, so a cover can be linked ahead of its own entry and no
    // reference into the array is lost to growth.
    board->tiles.resize(blueprint.tilesMap.size());
    std::vector<bool> present(blueprint.tilesMap.size(), false);

    const auto findOrCreate = [&](int uniqueID) -> TesterTile& {
        // Checked: an id beyond the board would write past the tiles.
        if (uniqueID < 0 || uniqueID >= count)
            throw IndexOutOfRangeException(Format("Tile {0} lies outside a blueprint of {1} tiles.", uniqueID, count));
        TesterTile& tile = board->tiles[static_cast<std::size_t>(uniqueID)];
        tile.uniqueId = uniqueID;
        return tile;
    };

    for (const BlueprintTile& entry : blueprint.tilesMap)
    {
        TesterTile& tile = findOrCreate(entry.uniqueId);
        if (present[static_cast<std::size_t>(entry.uniqueId)])
            throw ArgumentException(Format("The blueprint lists tile {0} twice.", entry.uniqueId));
        present[static_cast<std::size_t>(entry.uniqueId)] = true;
        tile.sharedId = entry.sharedId;
        board->mapOrder.push_back(entry.uniqueId);
        board->kinds.push_back(entry.sharedId);
        for (const BlockerTile& cover : entry.blockers)
        {
            // Checks the cover's id before it is used as an index below; its kind is filled in
            // when its own entry comes up.
            findOrCreate(cover.tileUniqueId);
            const Blocker edge = {.contacts = cover.contacts, .contactFlags = cover.contactFlags};
            Blocker down = edge;
            down.tile = cover.tileUniqueId;
            board->tiles[static_cast<std::size_t>(entry.uniqueId)].blockedBy.push_back(down);
            // The same edge seen from above. If tile 7 lies on tile 2, tile 2 lists 7 in blockedBy
            // and tile 7 lists 2 in blocking; MarkAsPlayed follows the second list to shorten the
            // first.
            Blocker up = edge;
            up.tile = entry.uniqueId;
            board->tiles[static_cast<std::size_t>(cover.tileUniqueId)].blocking.push_back(up);
        }
    }
    if (const auto missing = std::ranges::find(present, false); missing != present.end())
        throw IndexOutOfRangeException(Format("The blueprint has no tile {0}.", missing - present.begin()));

    // Two passes, targets first. With kinds 4, 9, 4, 7 on ids 0 to 3 and 9 as the only target, the
    // order is 1, 0, 2, 3.
    for (const bool targets : {true, false})
    {
        for (int id = 0; id < count; ++id)
        {
            if (blueprint.objectives.contains(board->tiles[static_cast<std::size_t>(id)].sharedId) == targets)
                board->boardOrder.push_back(id);
        }
    }
    for (const auto& [kind, amount] : blueprint.objectives)
        board->objectives.emplace_back(kind, amount);
    return board;
}

SolverBoard::SolverBoard(std::shared_ptr<const Blueprint> blueprint, Settings settings)
    : _blueprint(std::move(blueprint)), _settings(settings)
{
}

void SolverBoard::ResetAttempt()
{
    // CreateTilesFromBlueprint copies into this list without growing it, so the size must be right
    // by then. The random generator is not touched here.
    tileImagesForShuffle.resize(_blueprint->tiles.size());
    availableTiles.clear();
    bottomBarTiles.clear();
    attemptString.clear();
    playCount = 0;
    fail = false;
    if (_settings.recordPlays)
        _plays.clear();
}

void SolverBoard::CreateTilesFromBlueprint()
{
    // Assigning over the last attempt's tiles keeps their lists' memory.
    _tilesById = _blueprint->tiles;
    std::ranges::copy(_blueprint->kinds, tileImagesForShuffle.begin());
    // Map order sets the starting order of availableTiles.
    for (const int id : _blueprint->mapOrder)
    {
        if (_tilesById[static_cast<std::size_t>(id)].blockedBy.empty())
            SetTileAsAvailable(id);
    }
    tiles = _blueprint->boardOrder;
}

void SolverBoard::SetObjectives()
{
    // Keeps the order of the blueprint's objectives, because CheckGameWon pairs the two lists by
    // index.
    objectiveProgress.clear();
    for (const auto& [kind, amount] : _blueprint->objectives)
        objectiveProgress.emplace_back(kind, 0);
}

void SolverBoard::ShuffleTilesAccordingToSeed(int seed)
{
    // Every attempt of a seed deals the same kinds, so the shuffle is made once per seed.
    if (_seededFor != seed || _seededKinds.size() != tileImagesForShuffle.size())
    {
        // Starts from the blueprint's kinds, which CreateTilesFromBlueprint has just written back,
        // and not from an earlier seed's deal.
        _seededKinds = tileImagesForShuffle;
        ShuffleWithSeed(_seededKinds, seed);
        _seededFor = seed;
    }
    tileImagesForShuffle = _seededKinds;
    // Places count along the board order, not along unique ids: with shuffled kinds 5, 2, 5 and
    // board order 2, 0, 1, tile 2 gets 5, tile 0 gets 2 and tile 1 gets 5.
    for (std::size_t place = 0; place < tiles.size(); ++place)
        Tile(tiles[place]).sharedId = tileImagesForShuffle[place];
}

void SolverBoard::BuildAttempt(int seed)
{
    // Each step relies on the ones before: the reset empties the open list that the tiles then
    // fill, and the shuffle needs both the kinds and the board order.
    ResetAttempt();
    CreateTilesFromBlueprint();
    SetObjectives();
    ShuffleTilesAccordingToSeed(seed);
}

bool SolverBoard::IsTargetKind(int sharedId) const
{
    return std::ranges::find(objectiveProgress, sharedId, &std::pair<int, int>::first) != objectiveProgress.end();
}

bool SolverBoard::IsAvailable(int tile) const
{
    return Holds(availableTiles, tile);
}

bool SolverBoard::Holds(const std::vector<int>& list, int tile) const
{
    return std::ranges::find(list, tile) != list.end();
}

void SolverBoard::PlayTile(int id)
{
    TesterTile& tile = Tile(id);
    bool completed = false;
    const auto progress = std::ranges::find(objectiveProgress, tile.sharedId, &std::pair<int, int>::first);
    if (progress != objectiveProgress.end())
    {
        ++progress->second;
        const auto target = std::ranges::find(_blueprint->objectives, tile.sharedId, &std::pair<int, int>::first);
        // True just for the play that reaches the target: with a target of 3 the third tile
        // completes it, a fourth does not.
        completed = progress->second == target->second;
    }
    // Logged after the target is counted but before the tile leaves the board, so the line shows
    // the bar as it was and the play number is playCount + 1.
    if (_settings.showPlayLogs)
        LogPlay(tile, completed);

    if (!tile.blockedBy.empty())
    {
        Debug::LogError("Illegal Play!");
        Debug::Log(Format("Play: {0} | tile: {1} img: {2} is blocking: {3} blocked by: {4} bottomBar: {5}", playCount,
                          tile.uniqueId, tile.sharedId, tile.blocking.size(), tile.blockedBy.size(),
                          bottomBarTiles.size()));
    }

    // Room for the longest 32-bit int, which takes 11 characters with its sign.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    attemptString.append(digits, end).push_back(',');

    // Erasing keeps the order of the other open tiles; those freed by MarkAsPlayed join at the
    // end.
    if (const auto place = std::ranges::find(availableTiles, id); place != availableTiles.end())
        availableTiles.erase(place);
    MarkAsPlayed(id);
    ++playCount;
    if (_settings.recordPlays)
        _plays.push_back(id);
    CheckBottomBar(id);
}

void SolverBoard::LogPlay(const TesterTile& tile, bool completedObjective)
{
    std::string line =
        Format("Play: {0}/{1} | Tile: {2}  Img: {3}  IsBlockingCount: {4}  TilesOnBottomBar: {5}", playCount + 1,
               TileCount(), tile.uniqueId, tile.sharedId, tile.blocking.size(), bottomBarTiles.size());
    if (completedObjective)
    {
        const auto reached = std::ranges::count_if(objectiveProgress, [&](const auto& entry) {
            const auto target = std::ranges::find(_blueprint->objectives, entry.first, &std::pair<int, int>::first);
            return entry.second == target->second;
        });
        line += Format("  COMPLETED OBJECTIVES: {0} / {1}", reached, objectiveProgress.size());
    }
    TesterPersistence::WritePlayLog(line);
    Debug::Log(line);
}

void SolverBoard::MarkAsPlayed(int id)
{
    TesterTile& tile = Tile(id);
    if (tile.view)
        tile.view->Mark();
    // The tiles that lay on this one hear of it in the order they were covered, which is the order of `blocking`.
    _released.swap(tile.blocking);
    tile.blocking.clear();
    for (const Blocker& edge : _released)
    {
        if (Tile(edge.tile).CheckAvailability(id))
            SetTileAsAvailable(edge.tile);
    }
    _released.clear();
}

int SolverBoard::GetBottomBarCountOfTileType(int sharedID) const
{
    return static_cast<int>(
        std::ranges::count_if(bottomBarTiles, [&](int tile) { return Tile(tile).sharedId == sharedID; }));
}

void SolverBoard::CheckBottomBar(int id)
{
    const int kind = Tile(id).sharedId;
    // The played tile is not in the bar yet, so two of its kind there make the triple. A bar of 5,
    // 8, 5 that receives a 5 is left with 8, and the played tile never takes a place.
    if (GetBottomBarCountOfTileType(kind) >= MatchesRequiredPerTile - 1)
        std::erase_if(bottomBarTiles, [&](int tile) { return Tile(tile).sharedId == kind; });
    else
        bottomBarTiles.push_back(id);
    // Tested after matching, so a triple can still save a bar of six; a seventh tile that stays in
    // it loses.
    if (std::ssize(bottomBarTiles) > BottomBarLimit - 1)
        fail = true;
}

std::pair<bool, bool> SolverBoard::CheckGameWon() const
{
    bool won = availableTiles.empty();
    if (!won)
    {
        won = true;
        for (std::size_t target = 0; target < objectiveProgress.size(); ++target)
            won = won && objectiveProgress[target].second >= _blueprint->objectives[target].second;
    }
    return {won, won};
}

std::pair<bool, bool> SolverBoard::CheckGameOver() const
{
    return fail ? std::pair(true, false) : CheckGameWon();
}

}
