/*
 * Percent-encodes text byte by byte and undoes it again, with a variant for form text in which a
 * plus means a space.
 */
#include "runtime/url.h"

#include "runtime/hash.h"
#include "runtime/strings.h"

namespace Tumbletile::Url
{

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (unsigned char byte : text)
    {
        // The test below 0x80 comes first, so each byte of a longer UTF-8 character is escaped by
        // itself: "é" becomes "%C3%A9".
        const bool isLetterOrDigit = byte < 0x80 && (Strings::IsLetter(byte) || Strings::IsDigit(byte));
        const bool isUnreserved = isLetterOrDigit || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        escaped += isUnreserved ? std::string(1, static_cast<char>(byte)) : Format("%{0:X2}", byte);
    }
    return escaped;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty())
    {
        const auto byte = text[0] == '%' && text.size() >= 3 ? Hash::FromHex(text.substr(1, 2)) : std::nullopt;
        plain += byte ? byte->front() : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string UnescapeForm(std::string_view text)
{
    // Pluses are replaced before unescaping, so an escaped one survives: "a+b%2Bc" gives "a b+c".
    return Unescape(Strings::Replace(text, "+", " "));
}

}
