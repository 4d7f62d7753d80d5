#pragma once

#include "device/ads/amazon_aps.h"

namespace Tumbletile::AmazonConsentSetter
{

constexpr const char* UsPrivacyKey = "us_privacy";
constexpr const char* UsPrivacyOptInValue = "1YNN";
constexpr const char* UsPrivacyOptOutValue = "1YYN";

/// Puts an American player's privacy choice on a bid request. Any other player's request stays as it is.
void FillConsent(Device::BidRequest& request);

}
