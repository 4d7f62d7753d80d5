/*
 * Ends the process by a signal, `terminate` or `abort`, according to the category.
 */
#include "engine/host/forced_crash.h"

#include <csignal>
#include <cstdlib>
#include <exception>

namespace Tumbletile
{

void ForceCrash(ForcedCrashCategory category)
{
    switch (category)
    {
    case ForcedCrashCategory::AccessViolation:
        std::raise(SIGSEGV);
        break;
    case ForcedCrashCategory::FatalError:
        std::terminate();
    case ForcedCrashCategory::Abort:
        break;
    }
    // Also reached when a SIGSEGV handler returns.
    std::abort();
}

}
