#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

struct Culture;

/// A number as decimal digits: the form in which integers, reals and decimals are all rounded and written.
class NumberDigits
{
public:
    /// Reads "-12.5" or "1.25e+01".
    static std::optional<NumberDigits> TryParse(std::string_view text);

    bool IsNegative() const { return _isNegative; }

    /// The digits before the point, padded with zeros to the given number.
    std::string Whole(int minDigits) const;

    /// The digits after the point, cut or padded with zeros to the given number.
    std::string Fraction(int digits) const;

    /// The number of digits after the point, without trailing zeros.
    int Decimals() const;

    /// As Decimals, but with the trailing zeros that were read.
    int WrittenDecimals() const { return _writtenDecimals; }

    /// Writes the number by a pattern of Format; halves round away from zero. With no pattern, a number with more
    /// than `plainDigits` whole digits gets an exponent.
    std::string ToString(std::string_view pattern, const Culture& culture, int plainDigits) const;

private:
    void Normalize();
    void RoundTo(int decimals);
    std::string Fixed(int decimals, bool grouped, const Culture& culture);
    std::string Scientific(int decimals, char letter, int exponentDigits, const Culture& culture);
    std::string Standard(char letter, std::optional<int> precision, const Culture& culture, int plainDigits);
    std::string Picture(std::string_view pattern, const Culture& culture);

    bool _isNegative = false;
    /// With no zeros at either end, so empty for zero.
    std::string _digits;
    /// How many places the point stands to the right of the start of the digits.
    int _point = 0;
    int _writtenDecimals = 0;
};

}
