#pragma once

#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

/// The factor on the filler of every pile, which the remote configuration may replace.
class DifficultyMultiplier : public DataAssets::SingletonDataAsset<DifficultyMultiplier>
{
public:
    static constexpr std::string_view File = "config/tile_match/difficulty_multiplier.json";

    float floatValue = 1;

    void Fields(JsonFields& field) { field("floatValue", floatValue); }
};

}
