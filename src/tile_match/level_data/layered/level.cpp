/*
 * Derives a layered level's tile count, best score and hashes from its layers, and builds a
 * journey's variant of a board. Both hashes are taken from the same text, so they change together
 * when the layers, boundaries or base tile settings change.
 */
#include "tile_match/level_data/layered/level.h"

#include "runtime/hash.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/layered/level_database.h"

namespace Tumbletile
{

namespace
{
constexpr int PointsPerTriple = 30;
constexpr int HighestChainMultiplier = 10;
}

int Level::Tier(int maximumTier) const
{
    return std::min(tier, maximumTier);
}

int Level::GetHashCode() const
{
    return static_cast<int>(Hash::Crc32(GetHashString()));
}

int Level::TotalSelectedTiles() const
{
    int tiles = 0;
    for (const Layer& layer : layers)
        tiles += layer.TotalTilesInLayer();
    return tiles;
}

int Level::MaximumScore() const
{
    // A board with less than one triple still counts as one, so the score is at least 30. Twelve
    // triples give 30 x (1 + ... + 10) + 2 x 300 = 2250, as the multiplier stops at 10.
    const int triples = std::max(1, TotalSelectedTiles() / Constants::TilesPerMatch);
    int score = 0;
    for (int place = 1; place <= triples; ++place)
        score += PointsPerTriple * std::min(place, HighestChainMultiplier);
    return score;
}

const TileSettings& Level::GetTileSettingsForLevel() const
{
    return tileSettingsAdjustedByCategorization ? *tileSettingsAdjustedByCategorization : tileSettings;
}

std::string Level::GetHashString() const
{
    std::string text;
    for (const Layer& layer : layers)
        text += layer.GetHashString();
    // The time, tier, seeds and adjusted tile settings stay out of the text, so changing them
    // leaves the level's hashes as they are.
    return text + boundaries.GetHashString() + tileSettings.GetHashString();
}

std::string Level::GetSHA256HashCode() const
{
    return Hash::ToHex(Hash::Sha256(GetHashString()));
}

Level Level::CreateLevelFromMap(const Level& original, const DatabaseLevelMap& levelMap)
{
    // Fields not assigned below keep their defaults, such as a tier of -1 and 0 tries, whatever
    // the original holds.
    Level level;
    level.levelName = original.levelName;
    level.levelID = original.levelID;
    level.boundaries = original.boundaries;
    level.layers = original.layers;
    level.rigidTiles = original.rigidTiles;
    level.seedDistribution = original.seedDistribution;
    level.tileSettings = levelMap.tileSettings;
    level.timeAvailable = levelMap.timerInSeconds == 0 ? DefaultTimeAvailable : levelMap.timerInSeconds;
    return level;
}

void Level::Fields(JsonFields& field)
{
    field("globalLevelIndex", globalLevelIndex);
    field("levelID", levelID);
    field("levelName", levelName);
    field("tileSettings", tileSettings);
    field("rigidTiles", rigidTiles);
    field("boundaries", boundaries);
    field("layers", layers);
    field("seedDistribution", seedDistribution);
    field("timeAvailable", timeAvailable);
    field("tier", tier);
    field("tries", tries);
    field("badge", badge);
}

}
