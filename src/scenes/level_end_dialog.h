#pragma once

#include "kit/dialog.h"

namespace Tumbletile
{

/// A dialog that sells for coins: it shows the player's coins above itself, and keeps clear of the medium rectangle.
/// Its panel sets the title.
Kit::DialogParts LevelEndDialog(Ui::Node parent, std::string name);

}
