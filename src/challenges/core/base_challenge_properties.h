#pragma once

#include "engine/assets/data_asset.h"

namespace Tumbletile
{

/// The settings that every challenge, event and sale has.
class BaseChallengeProperties : public DataAsset
{
public:
    bool isEnabled = true;
    /// The level from which it is unlocked.
    int minimumLevel = 0;
};

}
