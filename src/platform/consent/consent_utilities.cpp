/*
 * Sorts the player by the device's country code: the European test asks the consent plug-in, the
 * others compare fixed codes.
 */
#include "platform/consent/consent_utilities.h"

#include "device/consent/consent_plugin.h"
#include "device/country.h"

namespace Tumbletile::ConsentUtilities
{

bool IsEuropeanUser()
{
    return Device::NeedsConsentForm(Device::CountryCode());
}

bool IsOptInUser()
{
    const std::string country = Device::CountryCode();
    return country == "BR" || country == "CA";
}

bool IsAmericanUser()
{
    return Device::CountryCode() == "US";
}

}
