#pragma once

#include "runtime/enum_names.h"

#include <vector>

namespace Tumbletile
{

/// The ways in which the program can be made to crash on purpose, to try the crash reports.
enum class ForcedCrashCategory
{
    AccessViolation,
    FatalError,
    Abort,
};
TUMBLETILE_ENUM_NAMES(ForcedCrashCategory, AccessViolation, FatalError, Abort);

/// Ends the program at once, as that kind of crash does.
[[noreturn]] void ForceCrash(ForcedCrashCategory category);

}
