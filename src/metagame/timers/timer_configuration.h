#pragma once

#include "engine/assets/data_asset.h"
#include "runtime/json_fields.h"

namespace Tumbletile
{

/// How long the level timer's "+ seconds" text moves and grows.
class TimerConfiguration : public DataAsset
{
public:
    float increaseTimerMoveDuration = 0.75f;
    float increaseTimerScaleDuration = 0.5f;

    void Fields(JsonFields& field)
    {
        field("increaseTimerMoveDuration", increaseTimerMoveDuration);
        field("increaseTimerScaleDuration", increaseTimerScaleDuration);
    }
};

}
