#include "runtime/stack_trace.h"

#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace Tumbletile
{

std::vector<std::string> StackTrace()
{
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    if (!names)
        return {};
    return {names.get(), names.get() + count};
}

}
