#pragma once

#include <string_view>

namespace Tumbletile
{

/// The level from which a booster is offered.
int BoosterUnlockLevel(std::string_view itemKey);

/// The player has reached that level.
bool BoosterUnlocked(std::string_view itemKey);

}
