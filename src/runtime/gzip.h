#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// The gzip format, in memory.
namespace Gzip
{

inline constexpr std::size_t DefaultMaxSize = 64 * 1024 * 1024;

std::string Compress(std::string_view bytes);

/// Throws InvalidDataException when the data is damaged, cut short or unpacks to more than `maxSize` bytes.
std::string Decompress(std::string_view packed, std::size_t maxSize = DefaultMaxSize);

}

}
