#pragma once

#include "engine/assets/data_asset.h"

namespace Tumbletile
{

class JsonFields;

/// A switch that remote configuration may change.
struct AssetBoolValue : DataAsset
{
    bool boolValue = false;

    void Fields(JsonFields& field);
};

/// A real number that remote configuration may change.
struct AssetFloatValue : DataAsset
{
    float floatValue = 0;

    void Fields(JsonFields& field);
};

/// A whole number that remote configuration may change.
struct AssetIntValue : DataAsset
{
    int intValue = 0;

    void Fields(JsonFields& field);
};

/// The values of config/values that the remote overlay shares with their readers. Read them when they are needed.
namespace ValueAssets
{

/// Multiplies every level's time limit.
AssetFloatValue& TimeMultiplier();
AssetIntValue& LivesRegenerationMinutes();

/// The level that splits first-time buyers into two analytics categories.
AssetIntValue& IapCatLevelLimit();
AssetBoolValue& EnableAllSaleModes();

}

}
