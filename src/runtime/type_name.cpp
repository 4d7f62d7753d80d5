/*
 * Turns the compiler's type names into readable ones by demangling them and then rewriting or
 * cutting the namespaces.
 */
#include "runtime/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Tumbletile
{
namespace
{

std::string Demangle(const std::type_info& type)
{
    // The demangler allocates with malloc, so the buffer is released with free. It returns null on
    // failure, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ReplaceEach(std::string& text, std::string_view from, std::string_view to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}

std::string FullTypeName(const std::type_info& type)
{
    std::string name = Demangle(type);
    // The prefixes contain "::" themselves, so they must go before it becomes a dot.
    ReplaceEach(name, "(anonymous namespace)::", "");
    ReplaceEach(name, "Tumbletile::", "");
    ReplaceEach(name, "::", ".");
    return name;
}

std::string TypeName(const std::type_info& type)
{
    std::string name;
    for (const char c : FullTypeName(type))
    {
        // Drops the qualifier just read, back to the nearest bracket, comma or space:
        // "std.vector<MainLib.Ads>" becomes "vector<Ads>". With none found, npos + 1 is 0 and the
        // whole name so far goes.
        if (c == '.')
            name.erase(name.find_last_of("<, ") + 1);
        else
            name += c;
    }
    return name;
}

}
