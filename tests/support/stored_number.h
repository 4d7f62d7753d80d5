#pragma once

#include "engine/storage/prefs.h"
#include "runtime/json.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// A row of a table that gives one member of a stored record a number that no play could have stored.
struct StoredNumber
{
    /// The row's name in the test's name.
    std::string name;
    std::string field;
    std::int64_t value = 0;
};

inline void PrintTo(const StoredNumber& number, std::ostream* out)
{
    *out << number.name;
}

/// Names a row of such a table after its `name`.
inline std::string NameOfStoredNumber(const auto& info)
{
    return info.param.name;
}

/// Gives one member of the record stored under `key` another value, and keeps the rest.
inline void SetStoredMember(std::string_view key, const std::string& member, Json value)
{
    Json stored = Json::Parse(Prefs::GetString(key));
    stored.Set(member, std::move(value));
    Prefs::SetString(key, stored.ToString());
}

}
