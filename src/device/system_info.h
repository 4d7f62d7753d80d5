#pragma once

#include <string>

namespace Tumbletile::Device::SystemInfo
{

/// 32 hexadecimal digits that stay the same across launches.
std::string DeviceUniqueIdentifier();

}
