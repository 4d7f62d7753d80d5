/*
 * Makes, reads and writes identifiers held as sixteen bytes. Reading decodes the digits and writes
 * them out again, so only the two layouts that ToString produces are accepted, apart from letter
 * case and outer spaces.
 */
#include "runtime/guid.h"

#include "runtime/exception.h"
#include "runtime/hash.h"
#include "runtime/random.h"
#include "runtime/strings.h"

#include <bit>

namespace Tumbletile
{

Guid Guid::NewGuid()
{
    Guid guid;
    guid._bytes = std::bit_cast<decltype(_bytes)>(std::array{Random::FreshBits(), Random::FreshBits()});
    // The high half of this byte holds the version, so 0xAB becomes 0x4B.
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text)
{
    const std::string written = Strings::ToLower(Strings::Trim(text));
    const auto bytes = Hash::FromHex(Strings::Replace(written, "-", ""));
    Guid guid;
    if (!bytes || bytes->size() != guid._bytes.size())
    {
        return std::nullopt;
    }
    std::ranges::copy(*bytes, guid._bytes.begin());
    return written == guid.ToString() || written == guid.ToString("N") ? std::optional(guid) : std::nullopt;
}

std::string Guid::ToString(std::string_view pattern) const
{
    std::string text = Hash::ToHex(std::string(_bytes.begin(), _bytes.end()));
    if (pattern != "N")
    {
        // Each position counts the hyphens already inserted, so the order must stay ascending.
        for (int position : {8, 13, 18, 23})
        {
            text.insert(position, "-");
        }
    }
    return text;
}

}
