#pragma once

#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

/// How the tiles of a layered level are scaled.
struct GameplayMultipliers
{
    float targetMultiplier = 1;
    int uniqueNonTargetTilesReduction = 0;

    void Fields(JsonFields& field)
    {
        field("TargetMultiplier", targetMultiplier);
        field("UniqueNonTargetTilesReduction", uniqueNonTargetTilesReduction);
    }
};

/// The multipliers in force, which the remote configuration may replace.
class GameplayMultipliersConfigs : public DataAssets::SingletonDataAsset<GameplayMultipliersConfigs>,
                                   public GameplayMultipliers
{
public:
    static constexpr std::string_view File = "config/tile_match/gameplay_multipliers.json";
};

}
