/*
 * Consumes a byte view from the front, with every read passing through ReadBytes, which checks the
 * size and moves _rest on. A failed check throws before that call changes _rest. Numbers are put
 * together by shifting, so the result does not depend on the byte order of the machine.
 */
#include "tile_match/level_data/binary/krl_binary_reader.h"

#include "runtime/exception.h"
#include "runtime/format.h"

#include <bit>

namespace Tumbletile
{

std::int32_t KrlBinaryReader::ReadInt32()
{
    std::uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : ReadBytes(sizeof value))
    {
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return static_cast<std::int32_t>(value);
}

float KrlBinaryReader::ReadSingle()
{
    return std::bit_cast<float>(ReadInt32());
}

std::string KrlBinaryReader::ReadString()
{
    std::size_t length = 0;
    for (int shift = 0; shift < 32; shift += 7)
    {
        const auto byte = static_cast<unsigned char>(ReadBytes(1).front());
        // Each byte adds seven bits, the lowest first, and a set top bit means more follow: 0xAC
        // 0x02 gives 44 + (2 << 7) = 300.
        length |= std::size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80)
            return std::string(ReadBytes(length));
    }
    throw InvalidDataException("The length of a text has too many bytes.");
}

std::string_view KrlBinaryReader::ReadBytes(std::size_t count)
{
    Require(count);
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
}

std::size_t KrlBinaryReader::ReadCount()
{
    const std::int32_t count = ReadInt32();
    if (count < 0)
        throw InvalidDataException(Format("The record has a count of {0}.", count));
    // A count above the number of bytes left cannot be true, so it is refused before a list is
    // built from it.
    Require(count);
    return count;
}

void KrlBinaryReader::Require(std::size_t byteCount) const
{
    if (byteCount > _rest.size())
        throw EndOfStreamException(Format("The record needs {0} more bytes and has {1}.", byteCount, _rest.size()));
}

}
