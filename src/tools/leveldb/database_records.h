#pragma once

#include "runtime/ordered_map.h"
#include "tile_match/level_data/layered/level_database.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{
class JsonFields;
}

// The records of the level database and of the level editing tools, beside the game's layered level model.

namespace Tumbletile::LevelDatabase
{

/// The editor's level record: its size, hash and comparison.
namespace DatabaseLevels
{

/// The cells that hold a tile, in all layers.
int TotalSelected(const DatabaseLevel& level);
/// In tiles, from the boundaries, rounded half to even.
int Width(const DatabaseLevel& level);
int Height(const DatabaseLevel& level);
/// "8x11".
std::string GetWidthAndHeight(const DatabaseLevel& level);
std::string GetHashString(const DatabaseLevel& level);
int GetHashCode(const DatabaseLevel& level);
bool IsDifferent(const DatabaseLevel& a, const DatabaseLevel& b);

}

/// A level as a row of the levels table.
struct SqlDatabaseLevel
{
    std::string hash = {};
    std::string oldFirebaseId = {};
    std::string levelName = {};
    std::string thumbnail = {};
    std::vector<SqlDatabaseLayer> layers = {};
    DateTime dateCreated = {};
    DateTime dateModified = {};
    std::string createdBy = {};
    std::string modifiedBy = {};
    LevelBoundaries levelBoundaries = {};
    int width = 0;
    int height = 0;

    /// What the client writes into the levels table for an editor's level.
    static SqlDatabaseLevel From(const DatabaseLevel& level);

    int TotalTiles() const;
    /// The layers by their sizes and cells, then the boundaries. A layer's position counts only by its type's name,
    /// as in the hashes of the rows already stored.
    std::string GetHashString() const;
    std::string GetSHA256HashCode() const;
};

namespace SqlDatabaseLayers
{
std::string GetHashString(const SqlDatabaseLayer& layer);
/// The serialised form of the layers and of the boundaries, as the levels table keeps them.
std::vector<std::uint8_t> SerializeLayers(const std::vector<SqlDatabaseLayer>& layers);
std::vector<std::uint8_t> SerializeBoundaries(const LevelBoundaries& boundaries);
std::vector<SqlDatabaseLayer> DeserializeLayers(const std::vector<std::uint8_t>& bytes);
LevelBoundaries DeserializeBoundaries(const std::vector<std::uint8_t>& bytes);
}

/// A row of a levels export.
struct DatabaseLevelInformation
{
    std::string Group = {};
    std::string LevelId = {};
    int Width = 0;
    int Height = 0;
    int noOfLayers = 0;
    int noOfTiles = 0;
    int noOfUniqueTiles = 0;
    std::string Name = {};

    static DatabaseLevelInformation Of(const DatabaseLevel& level);
    void Fields(JsonFields& field);
};

/// A row of a journey's export.
struct DatabaseJourneyLevelInformation
{
    std::string Journey = {};
    int LevelNumber = 0;
    int Width = 0;
    int Height = 0;
    int noOfLayers = 0;
    int noOfTiles = 0;
    int noOfUniqueTiles = 0;
    std::string Name = {};
    std::string Group = {};
    std::string ID = {};

    void Fields(JsonFields& field);
};

// The shapes of backups of an earlier level store, whose lists are objects keyed by position.

struct TileSettingsBackupDeserialization
{
    int uniqueTilesCount = 0;
    std::optional<OrderedMap<std::string, int>> selectedTileScriptables = {};

    /// The ids in the object's order; empty without the object.
    std::vector<int> SelectedTileScriptables() const;
    std::string GetHashString() const;
    void Fields(JsonFields& field);
};

struct DatabaseLevelMapBackupDeserialization
{
    std::string levelName = {};
    std::string levelID = {};
    int totalLevelTiles = 0;
    TileSettingsBackupDeserialization tileSettings = {};

    void Fields(JsonFields& field);
};

struct DatabaseJourneyBackupDeserialization
{
    std::string journeyId = {};
    std::string journeyName = {};
    DateTime created = {};
    DateTime modified = {};
    std::string createdBy = {};
    std::string lastModifiedBy = {};
    OrderedMap<std::string, DatabaseLevelMapBackupDeserialization> levelsInJourneyDict = {};

    /// Every level with seed 0 and 300 seconds.
    std::vector<DatabaseLevelMap> LevelsInJourney() const;
    DatabaseJourney ConvertToDatabaseJourney() const;
    void Fields(JsonFields& field);
};

struct LayerBackupDeserialization
{
    SerializedVector3 position = {};
    OrderedMap<std::string, int> layout = {};
    SerializedVector2 layerSize = {};

    /// A new array on every call.
    std::vector<int> Layout() const;
    std::string GetHashString() const;
    void Fields(JsonFields& field);
};

struct DatabaseLevelBackupDeserialization
{
    std::string levelID = {};
    std::string levelName = {};
    std::string group = {};
    /// Base64, as the backup holds it.
    std::string thumbnail = {};
    std::string comment = {};
    OrderedMap<std::string, LayerBackupDeserialization> layers = {};
    std::optional<TileSettingsBackupDeserialization> tileSettings = {};
    DateTime created = {};
    DateTime modified = {};
    std::string createdBy = {};
    std::string lastModifiedBy = {};
    LevelBoundaries levelBoundaries = {};

    /// The game's layers, each at the position that the backup gives it.
    std::vector<Layer> Layers() const;
    std::string ThumbnailBytes() const;
    void Fields(JsonFields& field);
};

}
