#pragma once

#include "runtime/date_time.h"
#include "tile_match/level_data/layered/level.h"

namespace Tumbletile
{

// The rows of the level tools' database, and the conversions between them and the game's layered levels.

/// A layer as the database keeps it.
struct SqlDatabaseLayer
{
    SerializedVector3 position = {};
    /// The indices of the cells that hold a tile, ascending.
    std::vector<int> layout = {};
    SerializedVector2 layerSize = {};
};

/// A board, without the offsets by which the game draws one layer above another.
struct DatabaseLevel
{
    std::string levelID;
    std::string levelName;
    std::vector<Layer> layers;
    LevelBoundaries levelBoundaries;
    std::optional<TileSettings> tileSettings;
    int seed = 0;
    int timerInSeconds = 0;
    std::string comment;
    DateTime created;
    DateTime modified;
    std::string createdBy;
    std::string lastModifiedBy;
    /// The bytes of a PNG file.
    std::string thumbnail;
    std::string group;
};

/// The tiles and the time with which a journey plays a board.
struct DatabaseLevelMap
{
    std::string levelID = {};
    TileSettings tileSettings = {};
    int timerInSeconds = 0;
    std::string levelName = {};
    int totalLevelTiles = 0;
    int seed = 0;

    void Fields(JsonFields& field);
};

/// A journey's name and its levels.
struct DatabaseJourney
{
    std::string journeyId = {};
    std::string journeyName = {};
    DateTime created = {};
    DateTime modified = {};
    std::string createdBy = {};
    std::string lastModifiedBy = {};
    std::vector<DatabaseLevelMap> levelsInJourney = {};
};

/// When a level was last changed.
struct LevelMap
{
    std::string levelID = {};
    DateTime modified = {};
};

SqlDatabaseLayer ToSqlDatabaseLayer(const Layer& layer);

namespace LevelScriptableExtensions
{

/// With `patchForGame` the layers get their offsets, and the boundaries room for them.
void FromLevelDatabase(Level& levelScriptable, const DatabaseLevel& databaseLevelLayout, bool patchForGame);

/// Makes a lost row again from a level of the game, taking the offsets out.
void ToRecoverLevelDatabase(DatabaseLevel& databaseLevelLayout, const Level& levelScriptable, std::string group);

}

}
