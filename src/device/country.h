#pragma once

#include <string>

namespace Tumbletile::Device
{

/// The two-letter code of the setting `country`, or else of the player's locale.
std::string CountryCode();

}
