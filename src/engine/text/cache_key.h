#pragma once

#include <string>
#include <type_traits>

namespace Tumbletile
{

/// The bytes of some numbers, enums and pointers, as a key for a `RecentCache`.
template <class... Values>
    requires(std::is_scalar_v<Values> && ...)
std::string CacheKey(Values... values)
{
    std::string key;
    (key.append(reinterpret_cast<const char*>(&values), sizeof(Values)), ...);
    return key;
}

}
