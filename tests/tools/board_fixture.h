#pragma once

#include "tile_match/level_data/layered/level.h"
#include "tools/solver/solver_board.h"
#include "tools/tester/level_blueprint.h"

#include <initializer_list>

namespace Tumbletile::Tester
{

/// A cover in a hand-made blueprint: `cover` lies on `covered` at the given corners.
struct Cover
{
    int covered;
    int cover;
    int corners = 15;
};

/// A blueprint of tiles 0 to N - 1 with the given kinds, covers and targets.
inline LevelBlueprint MakeBlueprint(std::vector<int> kinds, std::initializer_list<Cover> covers,
                                    OrderedMap<int, int> objectives = {})
{
    LevelBlueprint blueprint;
    for (int id = 0; id < std::ssize(kinds); ++id)
        blueprint.tilesMap.push_back({.uniqueId = id, .sharedId = kinds[static_cast<std::size_t>(id)]});
    for (const Cover& cover : covers)
    {
        blueprint.tilesMap.at(static_cast<std::size_t>(cover.covered))
            .blockers.push_back(
                {.tileUniqueId = cover.cover, .contacts = 1, .contactFlags = static_cast<TileContacts>(cover.corners)});
    }
    blueprint.objectives = std::move(objectives);
    return blueprint;
}

/// A board of the blueprint whose kinds stay as written: no seed is applied.
inline SolverBoard MakeBoard(const LevelBlueprint& blueprint, SolverBoard::Settings settings = {})
{
    SolverBoard board(SolverBoard::Blueprint::From(blueprint), settings);
    board.ResetAttempt();
    board.CreateTilesFromBlueprint();
    board.SetObjectives();
    return board;
}

/// A small layered level: a full grid of 4 x 3 under one of 3 x 2, with six goal tiles of kind 1.
inline Level TestLevel()
{
    Level level;
    level.levelID = "test-1";
    level.levelName = "Test 1";
    level.layers = {
        {.position = {0, 0, 0}, .layout = std::vector(12, 1), .layerSize = {4, 3}},
        {.position = {0, 0.095f, -1}, .layout = std::vector(6, 1), .layerSize = {3, 2}},
    };
    level.tileSettings = {.uniqueTilesCount = 4, .targetTiles = {{.tileAssetId = 1, .count = 6}}};
    level.seedDistribution.baseSeed = {.uniqueTiles = 4, .seedId = 11};
    return level;
}

inline LevelBlueprint TestLevelBlueprint()
{
    return LevelBlueprint(TestLevel(), 0);
}

/// Moves free tiles into the bar without playing them, as if they had been played before.
inline void PutInBar(SolverBoard& board, std::initializer_list<int> tiles)
{
    for (const int tile : tiles)
    {
        std::erase(board.availableTiles, tile);
        board.bottomBarTiles.push_back(tile);
    }
}

}
