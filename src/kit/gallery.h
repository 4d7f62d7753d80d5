#pragma once

#include "engine/ui/node.h"

namespace Tumbletile::Kit
{

/// A page with every widget on it, under the tabs "ButtonsTab", "MetersTab", "ControlsTab" and "ScreensTab".
Ui::Node BuildGallery(Ui::Node parent);

}
