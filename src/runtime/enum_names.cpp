/*
 * Pairs the names in one comma-separated literal with a list of numbers, then answers lookups by
 * scanning the entries in listed order. The entries hold views into the literal, so it must
 * outlive the table.
 */
#include "runtime/enum_names.h"

#include "runtime/exception.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <algorithm>

namespace Tumbletile
{

EnumTable::EnumTable(const char* names, std::initializer_list<Number> numbers)
{
    std::string_view rest = names;
    for (Number number : numbers)
    {
        // Skips the separators before the next name; each number needs a name left in the text.
        rest.remove_prefix(rest.find_first_not_of(", "));
        const auto name = rest.substr(0, rest.find_first_of(", "));
        rest.remove_prefix(name.size());
        _entries.push_back({name, number.value});
    }
}

bool EnumTable::Contains(std::int64_t value) const
{
    return std::ranges::find(_entries, value, &Entry::value) != _entries.end();
}

std::string EnumTable::NameOf(std::int64_t value) const
{
    // When two enumerators share a value, the one listed first gives the name.
    const auto entry = std::ranges::find(_entries, value, &Entry::value);
    return entry == _entries.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<std::int64_t> EnumTable::TryParse(std::string_view text, bool ignoreCase) const
{
    const std::string name = Strings::Trim(text);
    for (const Entry& entry : _entries)
    {
        if (ignoreCase ? Strings::EqualsIgnoreCase(entry.name, name) : entry.name == name)
        {
            return entry.value;
        }
    }
    // Names are tried first. A number counts only if it is listed, so other integers are refused.
    const auto number = Tumbletile::TryParse<std::int64_t>(name);
    return number && Contains(*number) ? number : std::nullopt;
}

std::int64_t EnumTable::Parse(std::string_view text, bool ignoreCase) const
{
    if (const auto value = TryParse(text, ignoreCase))
    {
        return *value;
    }
    throw ArgumentException(Format("Requested value '{0}' was not found.", text));
}

}
