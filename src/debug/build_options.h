#pragma once

namespace Tumbletile::BuildOptions
{

// What the program was built with. All are off in the game that ships.

/// Makes every device a test device.
constexpr bool DebugMenuEnabled = false;

}
