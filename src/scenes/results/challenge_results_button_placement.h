#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Where a challenge's button goes on the results screen.
enum class ChallengeResultsButtonPlacement
{
    Left,
    Right,
    Weekly,
    Chest,
};
TUMBLETILE_ENUM_NAMES(ChallengeResultsButtonPlacement, Left, Right, Weekly, Chest);

}
