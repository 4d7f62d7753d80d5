#pragma once

#include "engine/assets/data_asset.h"
#include "runtime/json_fields.h"

namespace Tumbletile
{

/// The pace of the lives community. Remote configuration can overwrite it.
class LiveRequestSystemProperties : public DataAsset
{
public:
    /// Counted from the moment of asking.
    int HoursTillNextUserRequest = 4;
    int RequestLifeTimeHours = 4;

    void Fields(JsonFields& field)
    {
        field("HoursTillNextUserRequest", HoursTillNextUserRequest);
        field("RequestLifeTimeHours", RequestLifeTimeHours);
    }
};

}
