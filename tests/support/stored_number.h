#pragma once

#include "support/stored_member.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Tumbletile
{

/// A row of a table that gives one member of a stored record a number that no play could have stored, named for the
/// test's name since several rows may give the same kind of number.
struct StoredNumber
{
    std::string name;
    /// As `SetStoredMember` takes it.
    std::string field;
    std::int64_t value = 0;
    GameConfig edition = GameConfig::Iap;
};

inline void PrintTo(const StoredNumber& number, std::ostream* out)
{
    *out << number.name;
}

/// Each row in both editions; the rows of the edition with ads end in "Ad".
template <class Row>
std::vector<Row> InBothEditions(std::vector<Row> rows)
{
    const std::size_t count = rows.size();
    for (std::size_t index = 0; index < count; ++index)
    {
        Row row = rows[index];
        row.name += "Ad";
        row.edition = GameConfig::Ad;
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Names a row after its `name`.
inline std::string NameOfStoredNumber(const auto& info)
{
    return info.param.name;
}

}
