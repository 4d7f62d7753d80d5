#pragma once

#include "engine/ui/node.h"

#include <string>

namespace Tumbletile
{

class PlayButtonWithStreakCrown;

/// "Level 24", 660 x 190, with its badge on the lower edge and its crown reaching 150 above. The caller places it:
/// `Ui::Node(button).At(…)`. `name` is the name of the control.
Ref<PlayButtonWithStreakCrown> BuildPlayButton(Ui::Node parent, std::string name);

}
