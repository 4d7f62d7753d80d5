#pragma once

#include "runtime/format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// Operations on UTF-8 text. Comparisons are by code point, and case follows the rules of no particular language.
namespace Strings
{

enum class SplitOptions
{
    None,
    RemoveEmpty,
    /// Trims each piece, then drops the empty ones.
    TrimAndRemoveEmpty,
};

/// An empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

/// Splits at each of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

using Tumbletile::Join;

/// Removes Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// Removes the given ASCII characters.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// Replaces every occurrence. An empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Repeat(std::string_view text, int count);

/// The width counts code points.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
/// Compared after Unicode case folding, so "STRASSE" starts "straße".
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

/// False for the later bytes of a code point.
constexpr bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The number of code points.
int Length(std::string_view text);

/// The number of UTF-16 units, in which outside services state their limits.
int Utf16Length(std::string_view text);

/// The longest beginning that has at most this many UTF-16 units. No code point is cut in half.
std::string Truncate(std::string_view text, int utf16Length);

/// The characters as a reader counts them, each a view into `text`: a letter with its accents, a flag, or an emoji
/// with its skin tone and the people it joins is one.
std::vector<std::string_view> Graphemes(std::string_view text);

bool IsValidUtf8(std::string_view text);

/// In these conversions a malformed sequence becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char32_t codePoint);

bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);

}

}
