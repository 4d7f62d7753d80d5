/*
 * Turns integers into hexadecimal or binary text by masking or shifting out the wanted low bits,
 * and converts single hexadecimal digits both ways.
 */
#include "foundation/utilities/math_utilities.h"

#include "runtime/format.h"

#include <charconv>

namespace Tumbletile::MathUtilities
{

std::string DecimalToHex8(int value)
{
    return ToText(value & 0xFF, "X2");
}

std::string DecimalToHex24(int value)
{
    return ToText(value & 0xFFFFFF, "X6");
}

std::string DecimalToHex32(int value)
{
    return ToText(value, "X8");
}

int HexToDecimal(char digit)
{
    // `from_chars` leaves the value untouched when it finds no digit, so 'x' gives 15.
    int value = 15;
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

char DecimalToHexChar(int value)
{
    return static_cast<char>(value < 10 ? '0' + value : 'A' + std::min(value, 15) - 10);
}

std::string IntToBinary(int value, int bits)
{
    std::string text;
    for (int bit = std::min(bits, 32) - 1; bit >= 0; --bit)
    {
        // With 24 bits the blanks precede bits 23, 15 and 7, so the text opens with one.
        if (bit % 8 == 7 && bit < 24)
            text += ' ';
        text += (value >> bit & 1) ? '1' : '0';
    }
    return text;
}

}
