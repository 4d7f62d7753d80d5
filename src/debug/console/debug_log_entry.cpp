/*
 * Turns the current call stack into text, one frame to a line, and leaves out the logging frames
 * at its top.
 */
#include "debug/console/debug_log_entry.h"

#include "runtime/stack_trace.h"

#include <array>

namespace Tumbletile
{
namespace
{

/// The frames of the trace itself, the log and the console, which every trace starts with.
bool IsLogMachinery(const std::string& frame)
{
    constexpr std::array parts = {
        "backtrace",         "Tumbletile::StackTrace", "Tumbletile::LogStackTrace",
        "Tumbletile::Log::", "Tumbletile::Debug::",    "InGameDebugLogManagerCustom",
        "std::function",     "std::_Function_handler", "std::__invoke",
    };
    return std::ranges::any_of(parts, [&](const char* part) { return frame.find(part) != std::string::npos; });
}

}

std::string LogStackTrace()
{
    std::string trace;
    bool inMachinery = true;
    for (const std::string& frame : StackTrace())
    {
        // Only the leading frames are dropped. Once another frame has been seen, a later
        // "std::function" stays, since it may belong to the code that logged.
        if (inMachinery && IsLogMachinery(frame))
            continue;
        inMachinery = false;
        trace += frame + "\n";
    }
    return trace;
}

}
