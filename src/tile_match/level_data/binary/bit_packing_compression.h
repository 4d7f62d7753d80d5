#pragma once

#include <string>
#include <string_view>

namespace Tumbletile
{

/// Packs a text of "0" and "1" eight to a byte, the first into the most significant bit.
namespace BitPackingCompression
{

/// Whatever is not "1" counts as "0".
std::string EncodeString(std::string_view input);

/// Throws `InvalidDataException` when the bytes do not hold that many bits.
std::string DecodeBytes(std::string_view bytes, int originalLength);

}

}
