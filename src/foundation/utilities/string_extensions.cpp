/*
 * Small text helpers that leave their input as it is and return new text, apart from the one that
 * fills the clipboard. `ReplaceIgnoreCase` steps through whole characters in UTF-32, while
 * `PopSymbols` and `StripNamespace` work on bytes.
 */
#include "foundation/utilities/string_extensions.h"

#include "engine/input/clipboard.h"
#include "runtime/exception.h"
#include "runtime/hash.h"
#include "runtime/strings.h"

namespace Tumbletile::inline StringExtensions
{

std::string GenerateSHA256Hash(std::string_view text)
{
    return Hash::ToHex(Hash::Sha256(text));
}

std::string ReplaceIgnoreCase(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        throw ArgumentException("The text to replace cannot be empty.");
    const std::u32string source = Strings::ToUtf32(text);
    const std::size_t length = Strings::Length(from);
    std::string result;
    for (std::u32string_view rest = source; !rest.empty();)
    {
        const bool matches = Strings::EqualsIgnoreCase(Strings::ToUtf8(rest.substr(0, length)), from);
        result += matches ? std::string(to) : Strings::ToUtf8(rest.front());
        // A match skips the whole piece, so inserted text is not searched again: replacing "aa" by
        // "b" in "aaa" gives "ba".
        rest.remove_prefix(matches ? std::min(length, rest.size()) : 1);
    }
    return result;
}

std::string PopSymbols(std::string_view text, char symbol)
{
    std::string result;
    for (const char character : text)
    {
        if (character != symbol || !result.ends_with(symbol))
            result += character;
    }
    return result;
}

void CopyToClipboard(const std::string& text)
{
    Clipboard::SetText(text);
}

std::string StripNamespace(std::string_view fullClassName)
{
    // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    return std::string(fullClassName.substr(fullClassName.rfind('.') + 1));
}

}
