#pragma once

#include "recipe.h"

namespace Tumbletile::Sounds
{

/// All of a recipe's notes together, at its peak level. What rings on past a loop's end sounds at its start.
Samples Mix(const Recipe& recipe);

}
