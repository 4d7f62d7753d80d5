#pragma once

#include "runtime/enum_names.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tumbletile
{

struct Culture;

/// One value for Format, with its type erased. It refers to the value, so it lives only as long as the call.
///
/// It takes texts, characters, booleans ("True"), numbers, enums (by name where they have names), optionals (empty
/// text when absent) and any class with `ToString()`, `ToString(pattern)` or `ToString(pattern, culture)`.
class FormatArgument
{
public:
    template <class T>
    FormatArgument(const T& value) : _value(&value), _write(&Write<T>)
    {
    }

    std::string ToString(std::string_view pattern, const Culture& culture) const
    {
        return _write(_value, pattern, culture);
    }

private:
    static std::string WriteInteger(std::uint64_t bits, bool isSigned, int size, std::string_view pattern,
                                    const Culture& culture);
    static std::string WriteReal(double value, bool isSingle, std::string_view pattern, const Culture& culture);

    template <class T>
    static std::string Write(const void* erased, std::string_view pattern, const Culture& culture)
    {
        const T& value = *static_cast<const T*>(erased);
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, char>)
            return std::string(1, value);
        else if constexpr (std::is_integral_v<T>)
            return WriteInteger(static_cast<std::uint64_t>(value), std::is_signed_v<T>, sizeof(T), pattern, culture);
        else if constexpr (std::is_floating_point_v<T>)
            return WriteReal(value, std::is_same_v<T, float>, pattern, culture);
        else if constexpr (std::is_enum_v<T>)
            return WriteEnum(value, pattern, culture);
        else if constexpr (std::is_null_pointer_v<T>)
            return {};
        else if constexpr (std::is_pointer_v<T>)
            return value ? std::string(value) : std::string();
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (requires { value.has_value(); })
            return value ? FormatArgument(*value).ToString(pattern, culture) : std::string();
        else if constexpr (requires { value.ToString(pattern, culture); })
            return value.ToString(pattern, culture);
        else if constexpr (requires { value.ToString(pattern); })
            return pattern.empty() ? value.ToString() : value.ToString(pattern);
        else
            return value.ToString();
    }

    template <class E>
    static std::string WriteEnum(E value, std::string_view pattern, const Culture& culture)
    {
        if constexpr (NamedEnum<E>)
        {
            if (pattern.empty() || pattern == "G")
            {
                return EnumName(value);
            }
        }
        return WriteInteger(static_cast<std::uint64_t>(value), true, sizeof(E), pattern, culture);
    }

    const void* _value;
    std::string (*_write)(const void*, std::string_view, const Culture&);
};

/// Format, for arguments that are known only at run time. A null culture is the invariant one.
std::string FormatList(std::string_view pattern, const FormatArgument* arguments, std::size_t count,
                       const Culture* culture = nullptr);

/// Fills in "{0}", "{0,-8}" and "{0:00}"; "{{" and "}}" are braces. Throws FormatException for a malformed pattern or
/// a missing argument. Numbers take C, D, E, F, G, N, P, R and X with a precision, or a picture such as "#,0.0#".
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatList(pattern, list.begin(), list.size());
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... arguments)
{
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatList(pattern, list.begin(), list.size(), &culture);
}

/// One value as text: `ToText(0.1f)` is "0.1", `ToText(7, "D2")` is "07".
std::string ToText(FormatArgument value, std::string_view pattern = {});
std::string ToText(FormatArgument value, std::string_view pattern, const Culture& culture);

/// The items of any collection as text, with the separator between them.
template <class Range>
std::string Join(std::string_view separator, const Range& items)
{
    std::string text;
    std::string_view before;
    for (const auto& item : items)
    {
        text.append(before).append(ToText(item));
        before = separator;
    }
    return text;
}

}
