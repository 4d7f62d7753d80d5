#pragma once

#include "runtime/json.h"

namespace Tumbletile
{

/// The level that the curve gives for a number. It is the same in every run.
Json MakeLevel(int levelNumber);

}
