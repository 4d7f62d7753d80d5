#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Digests and checksums. Digests are raw bytes: `Hash::ToHex(Hash::Sha256(text))` gives the usual text.
namespace Hash
{

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);

/// The CRC of IEEE 802.3.
std::uint32_t Crc32(std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// Empty unless the text is pairs of hexadecimal digits.
std::optional<std::string> FromHex(std::string_view text);

}

}
