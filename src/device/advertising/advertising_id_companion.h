#pragma once

#include "device/service.h"

#include <string>

namespace Tumbletile::Device
{

/// The analytics library's companion on the phone, which reads the advertising identifier. Each call blocks and
/// answers with a JSON object as text, so call it from a worker. The local one reads `advertising_id` and
/// `ad_tracking` from device.json.
class AdvertisingIdCompanion : public Service<AdvertisingIdCompanion>
{
public:
    static std::unique_ptr<AdvertisingIdCompanion> MakeLocal();

    /// {"adTrackingState": "enabled", "disabled" or "exception", "exception": why it failed, or empty}
    virtual std::string IsAdTrackingEnabled() = 0;
    /// {"advertisingId": the identifier, or empty when the device has none, "exception": as above}
    virtual std::string GetAdvertisingId() = 0;
};

}
