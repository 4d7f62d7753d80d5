/*
 * Small stateless helpers for hashing text, for converting between dates and Unix seconds, and for
 * writing and reading CRC-32 values as hexadecimal.
 */
#include "app_core/modules/helpers.h"

#include "runtime/hash.h"
#include "runtime/strings.h"

#include <charconv>

namespace Tumbletile
{

std::string MD5::Hash(std::string_view input)
{
    std::string ascii;
    // Works on characters, not bytes, so "é" adds one "?" although it takes two bytes in UTF-8.
    for (const char32_t character : Strings::ToUtf32(input))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return Tumbletile::Hash::ToHex(Tumbletile::Hash::Md5(ascii));
}

DateTime TimeHelper::ToDateTime(std::int64_t timestamp)
{
    return DateTime::FromUnixSeconds(timestamp);
}

std::int64_t TimeHelper::ToUnixTime(DateTime date)
{
    return (date.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

std::uint32_t Crc32Helper::ComputeHash(std::string_view input)
{
    return Hash::Crc32(input);
}

std::string Crc32Helper::ComputeHexHash(std::string_view input)
{
    return ToText(ComputeHash(input), "x");
}

std::uint32_t Crc32Helper::ParseUint(std::string_view hexHash)
{
    const std::string digits = Strings::Trim(hexHash);
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // Leftover characters are tested before overflow: "0x1f" stops at the "x" and is a format
    // error, while "1ffffffff" is read to its end and is an overflow.
    if (error == std::errc::invalid_argument || stop != end)
        throw FormatException("'" + digits + "' is not a hexadecimal number.");
    if (error == std::errc::result_out_of_range)
        throw OverflowException("'" + digits + "' does not fit 32 bits.");
    return value;
}

}
