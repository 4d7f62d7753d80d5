#include "debug/console/debug_log_entry.h"

#include "runtime/stack_trace.h"

#include <cxxabi.h>
#include <memory>

namespace Tumbletile
{
namespace
{

/// "binary(symbol+0x1f) [0x…]" becomes the symbol's demangled name, or stays as it is.
std::string Readable(const std::string& frame)
{
    const std::size_t open = frame.find('(');
    const std::size_t plus = frame.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return frame;
    const std::string symbol = frame.substr(open + 1, plus - open - 1);
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : symbol;
}

/// The frames of the trace itself, the log and the console, which every trace starts with.
bool IsLogMachinery(const std::string& frame)
{
    for (const std::string_view part :
         {"Tumbletile::StackTrace", "Tumbletile::LogStackTrace", "Tumbletile::Log::", "InGameDebugLogManagerCustom",
          "std::function", "std::_Function_handler", "Tumbletile::Debug::"})
        if (frame.find(part) != std::string::npos)
            return true;
    return false;
}

}

std::string LogStackTrace()
{
    std::string trace;
    bool inMachinery = true;
    for (const std::string& frame : StackTrace())
    {
        std::string readable = Readable(frame);
        if (inMachinery && IsLogMachinery(readable))
            continue;
        inMachinery = false;
        trace += readable + "\n";
    }
    return trace;
}

}
