#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Why a level attempt was lost.
enum class LoseType
{
    None,
    NoMoreMoves,
    TimeRunsOut,
};
TUMBLETILE_ENUM_NAMES(LoseType, None, NoMoreMoves, TimeRunsOut);

}
