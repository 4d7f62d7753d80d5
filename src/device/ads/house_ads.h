#pragma once

#include "engine/ui/node.h"

/// The pictures that the local ad source shows in place of real ads. Any number selects one of them.

namespace Tumbletile::Device::HouseAds
{

/// The pictures are laid out in these units, as if the screen were 411 dp wide.
constexpr float UnitsPerDp = 2.625f;

/// Each fills its parent.
void DrawFooter(Ui::Node parent, int number);
void DrawRectangle(Ui::Node parent, int number);
void DrawFullscreen(Ui::Node parent, int number);

}
