#pragma once

#include <string>

namespace Tumbletile::Device::SystemInfo
{

/// 32 hexadecimal digits that stay the same across launches.
std::string DeviceUniqueIdentifier();

// The machine that the game really runs on.

std::string DeviceName();
/// The kind of processor.
std::string DeviceModel();
std::string OperatingSystem();
int ProcessorCount();
float MemoryMegabytes();
/// How much of the memory this process holds now.
float ResidentMegabytes();

}
