#pragma once

#include "engine/assets/data_asset.h"

namespace Tumbletile
{

/// The platforms that a configuration asset serves, as flags.
enum class ConfigurationPlatform
{
    Android = 1,
    iOS = 2,
    All = 3,
};

/// Base of the game's tunable settings. A subclass lists its `Fields`, and `ConfigurationManager` fills them in.
class AConfigurationAsset : public DataAsset
{
};

}
