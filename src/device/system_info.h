#pragma once

#include "runtime/time_span.h"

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

// The phone that the game plays.

/// How far the device's clock is ahead of UTC now.
TimeSpan UtcOffset();
int ScreenWidthPixels();
int ScreenHeightPixels();

}
