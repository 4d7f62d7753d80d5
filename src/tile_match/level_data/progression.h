#pragma once

#include "tile_match/level_data/level_data.h"
#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

namespace Models
{

/// The built-in levels of the pile.
class Progression : public DataAssets::SingletonDataAsset<Progression>, public IProgression
{
public:
    static constexpr std::string_view File = "levels/progression.json";

    std::vector<std::shared_ptr<const LevelData>> targetMatch3ProgressionLevels;

    std::vector<std::shared_ptr<const ILevel>> Levels() const override;

    void Fields(JsonFields& field);

    /// Each level can be played and stands at its number. Throws `JsonException` for the first that fails. The reading
    /// looks up nothing, so that a worker may read the levels ahead; these checks look up the tile catalogue.
    void CheckAfterReading() const;
};

}

}
