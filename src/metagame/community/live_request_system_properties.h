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
        constexpr int HoursInYear = 365 * 24;
        for (const int hours : {HoursTillNextUserRequest, RequestLifeTimeHours})
        {
            if (hours < 0 || hours > HoursInYear)
                throw JsonException("the hours must lie between none and a year");
        }
    }
};

}
