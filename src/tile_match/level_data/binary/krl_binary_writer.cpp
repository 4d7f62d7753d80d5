/*
 * Appends each value to one growing string in the form that KrlBinaryReader expects.
 */
#include "tile_match/level_data/binary/krl_binary_writer.h"

#include <bit>

namespace Tumbletile
{

void KrlBinaryWriter::WriteInt32(std::int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        _bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
}

void KrlBinaryWriter::WriteSingle(float value)
{
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void KrlBinaryWriter::WriteString(std::string_view text)
{
    std::size_t length = text.size();
    // Seven bits go out per byte, lowest first, the top bit marking that more follow: 300 becomes
    // 0xAC 0x02.
    for (; length >= 0x80; length >>= 7)
        _bytes += static_cast<char>(length | 0x80);
    _bytes += static_cast<char>(length);
    WriteBytes(text);
}

}
