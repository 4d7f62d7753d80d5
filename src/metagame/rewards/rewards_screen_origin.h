#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// The screen whose counters flying rewards aim at.
enum class RewardsScreenOrigin
{
    None,
    Home,
    Results,
};
TUMBLETILE_ENUM_NAMES(RewardsScreenOrigin, None, Home, Results);

}
