/*
 * Converts boards between the level tools' rows and the game's levels. A row holds its layers
 * without drawing offsets: loading for the game adds one more offset per layer, and recovery takes
 * the same amounts out again. Both directions work on copies of the layers, so the source is left
 * unchanged.
 */
#include "tile_match/level_data/layered/level_database.h"

#include "engine/assets/asset_files.h"
#include "tile_match/level_data/constants.h"

namespace Tumbletile
{

namespace
{

constexpr float BoundaryMargin = 0.08f;
constexpr std::string_view RecoveryAuthor = "Level recovery";
constexpr std::string_view DefaultThumbnail = "levels/default_thumbnail.png";

float OffsetOfLayer(std::size_t index)
{
    return static_cast<float>(index) * Constants::LAYER_OFFSET_Y;
}

}

void DatabaseLevelMap::Fields(JsonFields& field)
{
    field("levelID", levelID);
    field("tileSettings", tileSettings);
    field("timerInSeconds", timerInSeconds);
}

SqlDatabaseLayer ToSqlDatabaseLayer(const Layer& layer)
{
    // The layout goes from one flag per cell to a list of indices: 0, 1, 1, 0, 1 becomes 1, 2, 4.
    SqlDatabaseLayer row = {.position = layer.position, .layerSize = layer.layerSize};
    for (int index = 0; index < std::ssize(layer.layout); ++index)
    {
        if (layer.layout[index] == 1)
            row.layout.push_back(index);
    }
    return row;
}

void LevelScriptableExtensions::FromLevelDatabase(Level& level, const DatabaseLevel& row, bool patchForGame)
{
    level.levelID = row.levelID;
    level.levelName = row.levelName;
    level.layers = row.layers;
    level.boundaries = row.levelBoundaries;
    level.tileSettings = row.tileSettings.value_or(TileSettings());
    // The tile settings must be set before this, as the seed takes its number of kinds from them.
    // The fallback seed keeps its invalid default, so such a level stays on its base seed.
    level.seedDistribution = {.baseSeed = {.uniqueTiles = level.tileSettings.uniqueTilesCount, .seedId = row.seed}};
    level.timeAvailable = row.timerInSeconds;
    if (!patchForGame)
        return;

    // With three layers the top boundary rises by three offsets and the margin, while the layers
    // themselves move by 0, 1 and 2 offsets.
    level.boundaries.topMostTilePos.y += OffsetOfLayer(level.layers.size()) + BoundaryMargin;
    level.boundaries.bottomMostTilePos.y -= BoundaryMargin;
    for (std::size_t index = 1; index < level.layers.size(); ++index)
        level.layers[index].position.y += OffsetOfLayer(index);
}

void LevelScriptableExtensions::ToRecoverLevelDatabase(DatabaseLevel& row, const Level& level, std::string group)
{
    row.levelID = level.levelID;
    row.levelName = level.levelName + "_RECOVER";
    row.layers = level.layers;
    row.tileSettings = level.tileSettings;
    row.levelBoundaries = level.boundaries;
    row.comment.clear();
    row.created = DateTime::Now();
    // Copied rather than read from the clock again, so both times are equal.
    row.modified = row.created;
    row.createdBy = RecoveryAuthor;
    row.thumbnail = AssetFiles::ReadText(DefaultThumbnail);
    row.group = std::move(group);

    row.levelBoundaries.topMostTilePos.y -= OffsetOfLayer(row.layers.size()) + BoundaryMargin;
    row.levelBoundaries.bottomMostTilePos.y += BoundaryMargin;
    row.levelBoundaries.rightMostTilePos.x -= BoundaryMargin;
    for (std::size_t index = 1; index < row.layers.size(); ++index)
    {
        // Going upwards, each layer takes the x of the one below, which hands the bottom layer's x
        // to the whole stack.
        row.layers[index].position.x = row.layers[index - 1].position.x;
        row.layers[index].position.y -= OffsetOfLayer(index);
    }
}

}
