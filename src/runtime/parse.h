#pragma once

#include <optional>
#include <string_view>

namespace Tumbletile
{

/// Reads a bool ("true" or "false" in any case), an integer of any width, a float or a double in the invariant
/// culture. White space around it and a leading sign are allowed. Empty when malformed, out of range or not finite.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As TryParse, but throws FormatException, or OverflowException for a number that does not fit.
template <class T>
T Parse(std::string_view text);

}
