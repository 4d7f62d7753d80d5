/*
 * Ties each value type to its one required JSON member and gives the shared tuning values named
 * accessors. An accessor builds a link from a fixed path at each call and returns a reference to
 * the asset behind it. The link itself is a temporary, so the reference relies on the asset
 * staying loaded.
 */
#include "metagame/config/value_assets.h"

#include "engine/assets/asset_link.h"

namespace Tumbletile
{

void AssetBoolValue::Fields(JsonFields& field)
{
    field.Required("boolValue", boolValue);
}

void AssetFloatValue::Fields(JsonFields& field)
{
    field.Required("floatValue", floatValue);
}

void AssetIntValue::Fields(JsonFields& field)
{
    field.Required("intValue", intValue);
}

AssetFloatValue& ValueAssets::TimeMultiplier()
{
    return *AssetLink<AssetFloatValue>("values/time_multiplier");
}

AssetIntValue& ValueAssets::LivesRegenerationMinutes()
{
    return *AssetLink<AssetIntValue>("values/lives_regeneration_minutes");
}

AssetIntValue& ValueAssets::IapCatLevelLimit()
{
    return *AssetLink<AssetIntValue>("values/iap_cat_level_limit");
}

AssetBoolValue& ValueAssets::EnableAllSaleModes()
{
    return *AssetLink<AssetBoolValue>("values/enable_all_sale_modes");
}

}
