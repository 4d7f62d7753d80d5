#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Where a challenge's button stands on the home screen.
enum class ChallengeHomeButtonPlacement
{
    Left,
    Right,
    Weekly,
};
TUMBLETILE_ENUM_NAMES(ChallengeHomeButtonPlacement, Left, Right, Weekly);

}
