#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// How much the player has spent.
enum class UserCategory
{
    BoughtNothing,
    LowSpender,
    HighSpender,
};
TUMBLETILE_ENUM_NAMES(UserCategory, BoughtNothing, LowSpender, HighSpender);

}
