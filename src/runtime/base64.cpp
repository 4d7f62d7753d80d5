/*
 * Converts between bytes and Base64 text by shifting bits through a small accumulator, where count
 * tells how many low bits are still unused. Decode wraps TryDecode and turns its empty result into
 * an exception.
 */
#include "runtime/base64.h"

#include "runtime/exception.h"

#include <algorithm>

namespace Tumbletile::Base64
{

namespace
{

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}

std::string Encode(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (unsigned char byte : bytes)
    {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6)
        {
            text += Alphabet[bits >> (count - 6) & 63];
        }
    }
    if (count > 0)
    {
        // The remaining 2 or 4 bits are filled up with zeros on the right. The single byte "M"
        // (77) gives 19, "T", then 16, "Q", and padding makes it "TQ==".
        text += Alphabet[bits << (6 - count) & 63];
    }
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<std::string> TryDecode(std::string_view text)
{
    std::string symbols(text);
    std::erase_if(symbols,
                  [](char symbol) { return symbol == ' ' || symbol == '\t' || symbol == '\r' || symbol == '\n'; });
    if (symbols.size() % 4 != 0)
    {
        return std::nullopt;
    }
    // At most two signs are removed. One left over, or one in the middle, is not in the alphabet
    // and fails below.
    for (int padding = 0; padding < 2 && symbols.ends_with('='); ++padding)
    {
        symbols.pop_back();
    }
    std::string bytes;
    std::size_t bits = 0;
    int count = 0;
    for (char symbol : symbols)
    {
        const std::size_t value = Alphabet.find(symbol);
        if (value == Alphabet.npos)
        {
            return std::nullopt;
        }
        bits = bits << 6 | value;
        count += 6;
        if (count >= 8)
        {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

std::string Decode(std::string_view text)
{
    if (auto bytes = TryDecode(text))
    {
        return std::move(*bytes);
    }
    throw FormatException("The input is not a valid Base-64 string.");
}

}
