#pragma once

#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

/// The shares of its maximum score that earn stars on a layered level of some size.
struct ScoreThreshold
{
    int totalTiles = 0;
    float twoStarsPercentage = 0;
    float threeStarsPercentage = 0;

    void Fields(JsonFields& field)
    {
        field("totalTiles", totalTiles);
        field("twoStarsPercentage", twoStarsPercentage);
        field("threeStarsPercentage", threeStarsPercentage);
    }
};

/// The star thresholds of the layered levels, from the smallest size up.
class ScoreThresholds : public DataAssets::SingletonDataAsset<ScoreThresholds>
{
public:
    static constexpr std::string_view File = "config/tile_match/score_thresholds.json";

    std::vector<ScoreThreshold> thresholds;

    void Fields(JsonFields& field) { field("thresholds", thresholds); }
};

}
