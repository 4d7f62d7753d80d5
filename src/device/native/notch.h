#pragma once

#include "engine/math/rect.h"

#include <vector>

namespace Tumbletile::Device
{

/// Start-up hook: gives the screen a cut-out and a gesture bar while the setting `notch` is on.
void ConnectNotch();

/// In pixels from the lower left corner of the screen.
std::vector<Rect> Cutouts();

}
