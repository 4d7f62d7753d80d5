#pragma once

#include "runtime/task.h"

#include <string>
#include <string_view>

namespace Tumbletile
{

/// The wrapping of a level record: its length in four bytes, then gzip.
namespace GZipCompression
{

/// A level record has a few hundred bytes.
inline constexpr int MaxPayloadSize = 1024 * 1024;

std::string Compress(std::string_view payload);

/// Gives as many bytes as were announced. Throws when the gzip data is damaged, too short or too large.
std::string Decompress(std::string_view wrapped);
/// The same on a worker thread.
Task<std::string> DecompressAsync(std::string wrapped);

/// These two use bare gzip, without the length.
std::string CompressFromString(std::string_view text);
std::string DecompressToString(std::string_view packed);

}

}
