/*
 * Packs cell digits into bits and unpacks them, both ways through MaskOf so that the bit order
 * agrees, while the caller keeps the cell count that the bytes alone cannot tell.
 */
#include "tile_match/level_data/binary/bit_packing_compression.h"

#include "foundation/logging/debug.h"

namespace Tumbletile
{

namespace
{

constexpr std::size_t BitsPerByte = 8;

// Index 0 gives 0x80, index 7 gives 0x01, and index 8 starts over with 0x80 in the next byte.
constexpr int MaskOf(std::size_t index)
{
    return 0x80 >> (index % BitsPerByte);
}

}

std::string BitPackingCompression::EncodeString(std::string_view input)
{
    // Rounds up, so 9 cells take (9 + 7) / 8 = 2 bytes; the 7 spare bits stay zero.
    std::string bytes((input.size() + BitsPerByte - 1) / BitsPerByte, '\0');
    for (std::size_t index = 0; index < input.size(); ++index)
    {
        char& byte = bytes[index / BitsPerByte];
        if (input[index] == '1')
            byte = static_cast<char>(byte | MaskOf(index));
    }
    Debug::LogFormat("Used Bits: {0}", input.size());
    return bytes;
}

std::string BitPackingCompression::DecodeBytes(std::string_view bytes, int originalLength)
{
    if (originalLength < 0 || static_cast<std::size_t>(originalLength) > bytes.size() * BitsPerByte)
        throw InvalidDataException(Format("{0} bytes do not hold {1} cells.", bytes.size(), originalLength));
    std::string text(originalLength, '0');
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        if (bytes[index / BitsPerByte] & MaskOf(index))
            text[index] = '1';
    }
    return text;
}

}
