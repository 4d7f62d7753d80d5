#pragma once

#include "runtime/date_time.h"
#include "runtime/enum_names.h"
#include "runtime/exception.h"
#include "runtime/random.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tumbletile
{

namespace MD5
{
/// 32 lower-case digits. A character outside ASCII is hashed as "?".
std::string Hash(std::string_view input);
}

namespace TimeHelper
{
DateTime ToDateTime(std::int64_t timestamp);
/// Whole seconds, cut off towards zero. A time that is not marked as UTC is taken as local.
std::int64_t ToUnixTime(DateTime date);
}

namespace Crc32Helper
{
std::uint32_t ComputeHash(std::string_view input);
/// Lower case, without leading zeros.
std::string ComputeHexHash(std::string_view input);
/// Throws `FormatException` or `OverflowException`.
std::uint32_t ParseUint(std::string_view hexHash);
}

namespace TypeHelper
{
template <NamedEnum E>
E GetRandomEnumValue()
{
    const auto values = EnumValues<E>();
    return values.at(Random().Next(static_cast<int>(values.size())));
}
}

}
