/*
 * Turns the editor's levels into table rows, export rows and hash texts, and turns backups into
 * the game's layers and journeys. Sizes come from a level's boundaries through TilesAcross, for
 * rows and exports alike. The texts from the GetHashString functions feed hashes and comparisons,
 * so their exact wording and order matter. The Fields methods tie members to JSON keys. Where a
 * backup holds a list as a keyed map, the conversions drop the keys and keep the map's order.
 */
#include "tools/leveldb/database_records.h"

#include "engine/math/scalar.h"
#include "foundation/serialization/object_serialization.h"
#include "runtime/base64.h"
#include "runtime/hash.h"
#include "runtime/json_record.h"

#include <cmath>

namespace Tumbletile::LevelDatabase
{

namespace
{

/// The width of a tile in world units.
constexpr float TileSize = 0.6f;
/// The rows already stored hold this text where the layer's position would be.
constexpr std::string_view PositionTypeName = "MahjongCommon.Scripts.Core.Data.SerializedVector3";

// Adds the distances of both edges from the origin, so it expects one edge on each side of it:
// -2.1 and 2.1 give 4.2 / 0.6 = 7. Rounding absorbs float error, where a plain cast could cut a
// value just below 7 down to 6. A span of 2.5 gives 2, and one of 3.5 gives 4.
int TilesAcross(float first, float second)
{
    const float span = (std::abs(first) + std::abs(second)) / TileSize;
    return static_cast<int>(std::nearbyint(span));
}

/// The byte form of a database layer, which the levels table keeps.
struct StoredLayer
{
    SerializedVector3 position = {};
    std::vector<int> layout = {};
    SerializedVector2 layerSize = {};

    // SerializeLayers writes and DeserializeLayers reads through this one list of fields, so a
    // change here affects both, and with them the bytes already stored.
    void Fields(auto& field)
    {
        field("position", position);
        field("layout", layout);
        field("layerSize", layerSize);
    }
};

}

int DatabaseLevels::TotalSelected(const DatabaseLevel& level)
{
    int tiles = 0;
    for (const Layer& layer : level.layers)
        tiles += layer.TotalTilesInLayer();
    return tiles;
}

int DatabaseLevels::Width(const DatabaseLevel& level)
{
    return TilesAcross(level.levelBoundaries.leftMostTilePos.x, level.levelBoundaries.rightMostTilePos.x);
}

int DatabaseLevels::Height(const DatabaseLevel& level)
{
    return TilesAcross(level.levelBoundaries.topMostTilePos.y, level.levelBoundaries.bottomMostTilePos.y);
}

std::string DatabaseLevels::GetWidthAndHeight(const DatabaseLevel& level)
{
    return Format("{0}x{1}", Width(level), Height(level));
}

std::string DatabaseLevels::GetHashString(const DatabaseLevel& level)
{
    std::string text;
    // Layers are added in their order, so swapping two different layers changes the text. Id, name
    // and group are left out: a renamed level keeps its hash.
    for (const Layer& layer : level.layers)
        text += layer.GetHashString();
    text += level.levelBoundaries.GetHashString();
    if (level.tileSettings)
        text += level.tileSettings->GetHashString();
    return text;
}

int DatabaseLevels::GetHashCode(const DatabaseLevel& level)
{
    // The cast keeps the 32 bits, so a checksum with its top bit set comes out negative:
    // 0xFFFFFFFF gives -1.
    return static_cast<int>(Hash::Crc32(GetHashString(level)));
}

bool DatabaseLevels::IsDifferent(const DatabaseLevel& a, const DatabaseLevel& b)
{
    // The layer counts have to match before the loop below, which reads both lists with one index.
    // Thumbnail, dates and authors take no part, so levels that differ only in these count as
    // equal.
    if (a.levelID != b.levelID || a.levelName != b.levelName || a.group != b.group ||
        a.layers.size() != b.layers.size())
        return true;
    for (std::size_t layer = 0; layer < a.layers.size(); ++layer)
    {
        if (Layer::IsDifferent(a.layers[layer], b.layers[layer]))
            return true;
    }
    // Boundaries are compared through their hash text, so only a difference that shows in that
    // text counts.
    return TileSettings::IsDifferent(a.tileSettings, b.tileSettings) ||
           a.levelBoundaries.GetHashString() != b.levelBoundaries.GetHashString();
}

SqlDatabaseLevel SqlDatabaseLevel::From(const DatabaseLevel& level)
{
    SqlDatabaseLevel row = {
        .oldFirebaseId = level.levelID,
        .levelName = level.levelName,
        .thumbnail = level.thumbnail,
        .dateCreated = level.created,
        .dateModified = level.modified,
        .createdBy = level.createdBy,
        .modifiedBy = level.lastModifiedBy,
        .levelBoundaries = level.levelBoundaries,
        .width = DatabaseLevels::Width(level),
        .height = DatabaseLevels::Height(level),
    };
    std::ranges::transform(level.layers, std::back_inserter(row.layers), ToSqlDatabaseLayer);
    // Has to come after the layers are filled in, because the hash reads row.layers; taken
    // earlier, it would describe a level without layers.
    row.hash = row.GetSHA256HashCode();
    return row;
}

int SqlDatabaseLevel::TotalTiles() const
{
    int tiles = 0;
    // Counts every entry of a layout, whatever its value: layouts of 6 and 4 entries give 10.
    for (const SqlDatabaseLayer& layer : layers)
        tiles += static_cast<int>(layer.layout.size());
    return tiles;
}

std::string SqlDatabaseLevel::GetHashString() const
{
    // The text opens with the number of layers, so a level without layers still gives a 0 before
    // its boundaries.
    std::string text = ToText(layers.size());
    for (const SqlDatabaseLayer& layer : layers)
        text += SqlDatabaseLayers::GetHashString(layer);
    return text + levelBoundaries.GetHashString();
}

std::string SqlDatabaseLevel::GetSHA256HashCode() const
{
    return Hash::ToHex(Hash::Sha256(GetHashString()));
}

std::string SqlDatabaseLayers::GetHashString(const SqlDatabaseLayer& layer)
{
    // The cells are joined with nothing between them, so a layout of 4, 0, 7 ends the text with
    // 407. Changing this text gives a level another hash than the one its stored row holds.
    return std::string(PositionTypeName) + layer.layerSize.ToString() + Join("", layer.layout);
}

std::vector<std::uint8_t> SqlDatabaseLayers::SerializeLayers(const std::vector<SqlDatabaseLayer>& layers)
{
    std::vector<StoredLayer> stored;
    for (const SqlDatabaseLayer& layer : layers)
        stored.push_back({.position = layer.position, .layout = layer.layout, .layerSize = layer.layerSize});
    // When the serialiser yields no result, the caller gets an empty array and no exception.
    return ObjectSerialization::SerializeToByteArray(stored).value_or(std::vector<std::uint8_t>());
}

std::vector<std::uint8_t> SqlDatabaseLayers::SerializeBoundaries(const LevelBoundaries& boundaries)
{
    return ObjectSerialization::SerializeToByteArray(boundaries).value_or(std::vector<std::uint8_t>());
}

std::vector<SqlDatabaseLayer> SqlDatabaseLayers::DeserializeLayers(const std::vector<std::uint8_t>& bytes)
{
    std::vector<SqlDatabaseLayer> layers;
    for (const StoredLayer& layer : ObjectSerialization::Deserialize<std::vector<StoredLayer>>(bytes))
        layers.push_back({.position = layer.position, .layout = layer.layout, .layerSize = layer.layerSize});
    return layers;
}

LevelBoundaries SqlDatabaseLayers::DeserializeBoundaries(const std::vector<std::uint8_t>& bytes)
{
    return ObjectSerialization::Deserialize<LevelBoundaries>(bytes);
}

DatabaseLevelInformation DatabaseLevelInformation::Of(const DatabaseLevel& level)
{
    // A level without tile settings is listed with 0 unique tiles.
    return {
        .Group = level.group,
        .LevelId = level.levelID,
        .Width = DatabaseLevels::Width(level),
        .Height = DatabaseLevels::Height(level),
        .noOfLayers = static_cast<int>(level.layers.size()),
        .noOfTiles = DatabaseLevels::TotalSelected(level),
        .noOfUniqueTiles = level.tileSettings ? level.tileSettings->uniqueTilesCount : 0,
        .Name = level.levelName,
    };
}

void DatabaseLevelInformation::Fields(JsonFields& field)
{
    // The keys are the export's own wording and not the member names, so renaming a member leaves
    // the output as it is. LevelId, for one, goes out as ID.
    field("Group", Group);
    field("ID", LevelId);
    field("Width", Width);
    field("Height", Height);
    field("Number Of Layers", noOfLayers);
    field("Number Of Total Tiles", noOfTiles);
    field("Number of Unique Tiles", noOfUniqueTiles);
    field("Name", Name);
}

void DatabaseJourneyLevelInformation::Fields(JsonFields& field)
{
    // Uses the same keys as DatabaseLevelInformation for the values they share, and adds the
    // journey and the level's number in it.
    field("Theme/Journey", Journey);
    field("Level Number (In Journey)", LevelNumber);
    field("Width", Width);
    field("Height", Height);
    field("Number Of Layers", noOfLayers);
    field("Number Of Total Tiles", noOfTiles);
    field("Number of Unique Tiles", noOfUniqueTiles);
    field("Name", Name);
    field("Group", Group);
    field("ID", ID);
}

std::vector<int> TileSettingsBackupDeserialization::SelectedTileScriptables() const
{
    return selectedTileScriptables ? selectedTileScriptables->Values() : std::vector<int>();
}

std::string TileSettingsBackupDeserialization::GetHashString() const
{
    // A count of 2 with the ids 5 and 9 gives "2[0, 5][1, 9]". The first number in each pair is
    // counted here and is not the key from the backup. Without a selection the text is the count
    // alone.
    std::string text = ToText(uniqueTilesCount);
    int position = 0;
    for (const int id : SelectedTileScriptables())
        text += Format("[{0}, {1}]", position++, id);
    return text;
}

void TileSettingsBackupDeserialization::Fields(JsonFields& field)
{
    field("uniqueTilesCount", uniqueTilesCount);
    field("selectedTileScriptables", selectedTileScriptables);
}

void DatabaseLevelMapBackupDeserialization::Fields(JsonFields& field)
{
    field("levelName", levelName);
    field("levelID", levelID);
    field("totalLevelTiles", totalLevelTiles);
    field("tileSettings", tileSettings);
}

std::vector<DatabaseLevelMap> DatabaseJourneyBackupDeserialization::LevelsInJourney() const
{
    // The backup's level record has neither a timer nor a seed, so both get fixed values here.
    constexpr int TimerInSeconds = 300;
    std::vector<DatabaseLevelMap> levels;
    // The key is not used and nothing is sorted: a level's place in the journey is the place at
    // which the map yields it.
    for (const auto& [position, level] : levelsInJourneyDict)
    {
        levels.push_back({
            .levelID = level.levelID,
            .tileSettings = {.uniqueTilesCount = level.tileSettings.uniqueTilesCount,
                             .selectedTileScriptables = level.tileSettings.SelectedTileScriptables()},
            .timerInSeconds = TimerInSeconds,
            .levelName = level.levelName,
            .totalLevelTiles = level.totalLevelTiles,
            .seed = 0,
        });
    }
    return levels;
}

DatabaseJourney DatabaseJourneyBackupDeserialization::ConvertToDatabaseJourney() const
{
    return {
        .journeyId = journeyId,
        .journeyName = journeyName,
        .created = created,
        .modified = modified,
        .createdBy = createdBy,
        .lastModifiedBy = lastModifiedBy,
        .levelsInJourney = LevelsInJourney(),
    };
}

void DatabaseJourneyBackupDeserialization::Fields(JsonFields& field)
{
    field("journeyId", journeyId);
    field("journeyName", journeyName);
    field("created", created);
    field("modified", modified);
    field("createdBy", createdBy);
    field("lastModifiedBy", lastModifiedBy);
    // The key in the backup lacks the suffix that the member's name has.
    field("levelsInJourney", levelsInJourneyDict);
}

std::vector<int> LayerBackupDeserialization::Layout() const
{
    return layout.Values();
}

std::string LayerBackupDeserialization::GetHashString() const
{
    // The position has a space after each comma and the size has none; both spellings are part of
    // the hash text. Cells 1 and 0 then add "[0, 1][1, 0]".
    std::string text = Format("({0}, {1}, {2})", position.x, position.y, position.z);
    text += Format("({0},{1})", layerSize.x, layerSize.y);
    int place = 0;
    for (const int cell : Layout())
        text += Format("[{0}, {1}]", place++, cell);
    return text;
}

void LayerBackupDeserialization::Fields(JsonFields& field)
{
    field("position", position);
    field("layout", layout);
    field("layerSize", layerSize);
}

std::vector<Layer> DatabaseLevelBackupDeserialization::Layers() const
{
    std::vector<Layer> converted;
    // As in LevelsInJourney, the key is dropped and the map's order becomes the order of the
    // layers.
    for (const auto& [place, layer] : layers)
    {
        // The position is taken over too: a layer without it would lie at the origin.
        converted.push_back({
            .position = layer.position,
            .layout = layer.Layout(),
            .layerSize = layer.layerSize,
        });
    }
    return converted;
}

std::string DatabaseLevelBackupDeserialization::ThumbnailBytes() const
{
    // The string serves as a byte buffer. Decoded data may contain zero bytes, so go by its size
    // and not by a terminator.
    return Base64::Decode(thumbnail);
}

void DatabaseLevelBackupDeserialization::Fields(JsonFields& field)
{
    field("levelID", levelID);
    field("levelName", levelName);
    field("group", group);
    field("thumbnail", thumbnail);
    field("comment", comment);
    field("layers", layers);
    field("tileSettings", tileSettings);
    field("created", created);
    field("modified", modified);
    field("createdBy", createdBy);
    field("lastModifiedBy", lastModifiedBy);
    field("levelBoundaries", levelBoundaries);
}

}
