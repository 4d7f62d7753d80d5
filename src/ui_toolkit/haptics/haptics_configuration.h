/*
 * Keeps one vibration pulse as asset data, with `Fields` tying each value to the JSON key it is
 * stored under.
 */
#pragma once

#include "engine/assets/data_asset.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// One pulse of vibration.
class HapticsConfiguration : public DataAsset
{
public:
    /// In seconds.
    float duration = 0.01f;
    float intensity = 1;
    float iOSSharpness = 1;

    void Fields(JsonFields& field)
    {
        field("duration", duration);
        field("intensity", intensity);
        field("iOSSharpness", iOSSharpness);
    }
};

}
