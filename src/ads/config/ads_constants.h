#pragma once

#include "app_core/declination/ads_data.h"
#include "runtime/decimal.h"

#include <cstdint>
#include <string>

/// Ad revenue travels as micros: millionths of the currency's unit.

namespace Tumbletile::AdsConstants
{

constexpr std::int64_t DollarsToMicroDollars = 1'000'000;

/// Exact, with six decimals.
inline Decimal MicroDollarsToDollars(std::int64_t micros)
{
    return Decimal(micros, 6);
}

/// The name of a mediation in analytics; empty for `None`.
inline std::string AdPlatformMap(AdsMediationType type)
{
    switch (type)
    {
    case AdsMediationType::Admob:
        return "AdMob";
    case AdsMediationType::Max:
        return "Max";
    case AdsMediationType::None:
        break;
    }
    return "";
}

}
