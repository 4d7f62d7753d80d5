#include "runtime/type_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace Tumbletile
{
namespace
{

std::string Demangle(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void Substitute(std::string& text, std::string_view from, std::string_view to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string ShortTypeName(const std::type_info& type)
{
    std::string name;
    int depth = 0;
    for (const char letter : Demangle(type))
    {
        if (letter == '<' || letter == '>')
        {
            depth += letter == '<' ? 1 : -1;
        }
        else if (depth == 0 && letter == ':')
        {
            name.clear();
        }
        else if (depth == 0)
        {
            name += letter;
        }
    }
    return name;
}

std::string FullTypeName(const std::type_info& type)
{
    auto name = Demangle(type);
    Substitute(name, "Tumbletile::", "");
    Substitute(name, "(anonymous namespace)::", "");
    Substitute(name, "::", ".");
    return name;
}

} // namespace Tumbletile
