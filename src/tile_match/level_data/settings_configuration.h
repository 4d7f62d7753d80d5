#pragma once

#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

/// The settings of the gameplay manager.
class SettingsConfiguration : public DataAssets::SingletonDataAsset<SettingsConfiguration>
{
public:
    static constexpr std::string_view File = "config/tile_match/settings.json";

    /// The percentage of targets still missing from which a level counts as above its completion threshold.
    int targetItemsThreshold = 30;

    void Fields(JsonFields& field) { field("targetItemsThreshold", targetItemsThreshold); }
};

}
