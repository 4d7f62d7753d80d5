#pragma once

#include <cstdint>
#include <string>

namespace Tumbletile::MathUtilities
{

/// The lowest 8, 24 or 32 bits, in capital digits.
std::string DecimalToHex8(int value);
std::string DecimalToHex24(int value);
std::string DecimalToHex32(int value);

/// What is no digit, or too large for one, counts as F.
int HexToDecimal(char digit);
char DecimalToHexChar(int value);

/// The lowest bits, with a blank before each of the three lowest bytes.
std::string IntToBinary(int value, int bits);

constexpr std::int64_t BytesToMBytes(std::int64_t bytes)
{
    return bytes / (1 << 20);
}

/// The next index of a cycle.
constexpr int Repeat(int value, int length)
{
    return value + 1 < length ? value + 1 : 0;
}

}
