/*
 * Looks up the country anew on each call, caching nothing here.
 */
#include "device/country.h"

#include "device/settings.h"
#include "runtime/culture.h"

namespace Tumbletile::Device
{

std::string CountryCode()
{
    return Settings::GetString("country", Culture::Current().region);
}

}
