#pragma once

#include "engine/math/rect.h"

#include <span>

namespace Tumbletile::StatusBar
{

/// Start-up hook: fills the strip beside a top cut-out with the status bar, if the per-app configuration wants that.
void Initialize();

bool DoesTopCutoutExist();

/// In pixels, from the bottom of the screen.
bool DoesTopCutoutExist(std::span<const Rect> cutouts, float screenHeight);

}
