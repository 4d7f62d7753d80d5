#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tumbletile
{

/// The names and numbers of one enum, in the order in which TUMBLETILE_ENUM_NAMES lists them.
class EnumTable
{
public:
    /// An enumerator of any enum.
    struct Number
    {
        template <class E>
        Number(E enumerator) : value(static_cast<std::int64_t>(enumerator))
        {
        }

        std::int64_t value;
    };

    struct Entry
    {
        std::string_view name;
        std::int64_t value;
    };

    /// `names` is a literal with one name for each number, separated by commas.
    EnumTable(const char* names, std::initializer_list<Number> numbers);

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::int64_t value) const;
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> TryParse(std::string_view text, bool ignoreCase) const;
    std::int64_t Parse(std::string_view text, bool ignoreCase) const;

private:
    std::vector<Entry> _entries;
};

/// Gives an enum its names: `TUMBLETILE_ENUM_NAMES(Tone, Go, Danger);`. It goes in the enum's namespace, so for an
/// enum inside a class it follows the class and names it as `Outer::Inner`.
#define TUMBLETILE_ENUM_NAMES(Enum, ...)                                                                               \
    [[maybe_unused]] inline const ::Tumbletile::EnumTable& EnumTableOf(Enum)                                           \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::Tumbletile::EnumTable enumTable(#__VA_ARGS__, {__VA_ARGS__});                                   \
        return enumTable;                                                                                              \
    }                                                                                                                  \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

/// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool IsDefined(E value)
{
    return EnumTableOf(value).Contains(static_cast<std::int64_t>(value));
}

/// Reads the name or the number of a listed enumerator.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false)
{
    if (auto number = EnumTableOf(E{}).TryParse(text, ignoreCase))
    {
        return static_cast<E>(*number);
    }
    return std::nullopt;
}

/// As TryParseEnum, but throws ArgumentException.
template <NamedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = false)
{
    return static_cast<E>(EnumTableOf(E{}).Parse(text, ignoreCase));
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries())
    {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

template <NamedEnum E>
std::vector<std::string> EnumNames()
{
    std::vector<std::string> names;
    for (const auto& entry : EnumTableOf(E{}).Entries())
    {
        names.emplace_back(entry.name);
    }
    return names;
}

}
