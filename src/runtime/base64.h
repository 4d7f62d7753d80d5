#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Standard Base64 with padding. Here, as in all of the runtime, bytes are held in strings.
namespace Base64
{

std::string Encode(std::string_view bytes);

/// White space is skipped. Decode throws FormatException.
std::optional<std::string> TryDecode(std::string_view text);
std::string Decode(std::string_view text);

}

}
