/*
 * Does exact base-ten arithmetic on a 128-bit count of units and a scale, so 1.50 is 150 units at
 * scale 2. The arithmetic operators keep their raw result within 128 bits, then hand it to Fit,
 * which rounds it to 96 bits and 28 decimals or throws. Floating-point values come in and go out
 * as text.
 */
#include "runtime/decimal.h"

#include "runtime/culture.h"
#include "runtime/exception.h"
#include "runtime/number_digits.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tumbletile
{

namespace
{

using Wide = __int128;

constexpr int MaxScale = 28;
constexpr Wide MaxUnits = (Wide{1} << 96) - 1;

constexpr Wide PowerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
    {
        power *= 10;
    }
    return power;
}

/// Below this, units can take one more digit and still be added without overflow.
constexpr Wide Roomy = PowerOfTen(36);

Wide Magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

// The divisor must be positive. Division truncates toward zero, so the remainder decides whether
// to step away from it: 25 / 10 stays 2, 35 / 10 becomes 4. The step takes its sign from value
// because the quotient may be 0, as in -7 / 10, which gives -1.
Wide DivideHalfToEven(Wide value, Wide divisor)
{
    const Wide quotient = value / divisor;
    const Wide twiceRemainder = 2 * Magnitude(value % divisor);
    const bool roundsAway = twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0);
    return roundsAway ? quotient + (value < 0 ? -1 : 1) : quotient;
}

[[noreturn]] void ThrowOverflow()
{
    throw OverflowException("Value was either too large or too small for a Decimal.");
}

/// The units of two numbers at one scale. The finer one loses digits only where they could not show in a sum.
struct Aligned
{
    Wide left;
    Wide right;
    int scale;
};

// Scales up the coarser number, and rounds the finer one only if Roomy stops that early: 1.5 and
// 0.25 become 150 and 25 at scale 2.
Aligned Align(Wide left, int leftScale, Wide right, int rightScale)
{
    if (leftScale > rightScale)
    {
        const Aligned swapped = Align(right, rightScale, left, leftScale);
        return {swapped.right, swapped.left, swapped.scale};
    }
    for (; leftScale < rightScale && Magnitude(left) < Roomy; ++leftScale)
    {
        left *= 10;
    }
    return {left, DivideHalfToEven(right, PowerOfTen(rightScale - leftScale)), leftScale};
}

Decimal FromRounded(const std::string& text)
{
    if (const auto value = Decimal::TryParse(text))
    {
        return *value;
    }
    ThrowOverflow();
}

}

Decimal::Decimal(std::int64_t units, int scale) : _units(units), _scale(scale)
{
    if (scale < 0 || scale > MaxScale)
    {
        throw ArgumentOutOfRangeException("A Decimal has from 0 to 28 decimals.");
    }
}

// Drops the decimals beyond 28, then one more at a time until the magnitude fits. Each try rounds
// the original units, since rounding in stages would turn 349 into 35 and then 4 instead of 3.
Decimal Decimal::Fit(Wide units, int scale)
{
    int dropped = std::max(scale - MaxScale, 0);
    while (Magnitude(DivideHalfToEven(units, PowerOfTen(dropped))) > MaxUnits)
    {
        ++dropped;
    }
    // Only decimals may be dropped, never whole digits. A negative scale also ends here, because
    // dropped starts at 0.
    if (dropped > scale)
    {
        ThrowOverflow();
    }
    Decimal result;
    result._units = DivideHalfToEven(units, PowerOfTen(dropped));
    result._scale = scale - dropped;
    return result;
}

Decimal Decimal::FromDouble(double value)
{
    return FromRounded(fmt::format("{:.15g}", value));
}

Decimal Decimal::FromFloat(float value)
{
    return FromRounded(fmt::format("{:.7g}", value));
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    const auto number = NumberDigits::TryParse(Strings::Trim(text));
    const std::string whole = number ? number->Whole(0) : "";
    if (!number || whole.size() > MaxScale + 1)
    {
        return std::nullopt;
    }
    // Whole digits and decimals together stay within 37, so units cannot overflow: 29 whole digits
    // leave room for 8 decimals.
    const int scale = std::min(number->WrittenDecimals(), 37 - static_cast<int>(whole.size()));
    Wide units = 0;
    for (char digit : whole + number->Fraction(scale))
    {
        units = units * 10 + (digit - '0');
    }
    // Tests the value rounded to a whole number, so Fit below can always succeed by dropping
    // decimals.
    if (DivideHalfToEven(units, PowerOfTen(scale)) > MaxUnits)
    {
        return std::nullopt;
    }
    return Fit(number->IsNegative() ? -units : units, scale);
}

Decimal Decimal::Parse(std::string_view text)
{
    if (const auto value = TryParse(text))
    {
        return *value;
    }
    throw FormatException(Format("'{0}' is not a decimal number.", text));
}

// Clamping means that zeros are never added and a negative count acts as 0. Rounding 1.25 to one
// decimal gives 1.2.
Decimal Decimal::Round(int decimals) const
{
    decimals = std::clamp(decimals, 0, _scale);
    return Fit(DivideHalfToEven(_units, PowerOfTen(_scale - decimals)), decimals);
}

Decimal Decimal::Truncate(int decimals) const
{
    decimals = std::clamp(decimals, 0, _scale);
    return Fit(_units / PowerOfTen(_scale - decimals), decimals);
}

// Truncate moves negative fractions up, so -1.5 becomes -1 and needs one less.
Decimal Decimal::Floor() const
{
    const Decimal whole = Truncate();
    return whole > *this ? whole - 1 : whole;
}

double Decimal::ToDouble() const
{
    return Tumbletile::Parse<double>(ToString());
}

float Decimal::ToFloat() const
{
    return Tumbletile::Parse<float>(ToString());
}

std::int64_t Decimal::ToInt64() const
{
    return Tumbletile::Parse<std::int64_t>(Truncate().ToString());
}

std::string Decimal::ToString(std::string_view pattern) const
{
    return ToString(pattern, Culture::Invariant());
}

std::string Decimal::ToString(std::string_view pattern, const Culture& culture) const
{
    const auto number = NumberDigits::TryParse(fmt::format("{}e-{}", _units, _scale));
    // Without a pattern the number's own scale sets the decimals, so scale 2 gives F2.
    const std::string allDecimals = "F" + std::to_string(_scale);
    return number->ToString(pattern.empty() || pattern == "G" ? allDecimals : pattern, culture, MaxScale + 1);
}

Decimal Decimal::operator-() const
{
    return Fit(-_units, _scale);
}

Decimal& Decimal::operator+=(Decimal other)
{
    const Aligned terms = Align(_units, _scale, other._units, other._scale);
    return *this = Fit(terms.left + terms.right, terms.scale);
}

Decimal& Decimal::operator-=(Decimal other)
{
    return *this += -other;
}

Decimal& Decimal::operator*=(Decimal other)
{
    // While the product exceeds 128 bits, the longer factor gives up a decimal.
    Decimal self = *this;
    // Dividing the limit of 10^37 tests the product without computing it, and needs self to be
    // nonzero.
    while (self._units != 0 && Magnitude(other._units) > 10 * Roomy / Magnitude(self._units))
    {
        const bool selfIsLonger = Magnitude(self._units) > Magnitude(other._units);
        Decimal& factor = other._scale == 0 || (selfIsLonger && self._scale > 0) ? self : other;
        // Neither factor has decimals left here, and a product above 10^37 exceeds MaxUnits
        // anyway.
        if (factor._scale == 0)
        {
            ThrowOverflow();
        }
        factor = factor.Round(factor._scale - 1);
    }
    return *this = Fit(self._units * other._units, self._scale + other._scale);
}

Decimal& Decimal::operator/=(Decimal other)
{
    if (other._units == 0)
    {
        throw DivideByZeroException("Attempted to divide by zero.");
    }
    Wide quotient = _units / other._units;
    Wide remainder = _units % other._units;
    int scale = _scale - other._scale;
    // Long division, one digit a turn. A negative scale must rise to 0 even without a remainder: 1
    // / 0.25 starts as 1 / 25 at scale -2, and two turns give 4 at scale 0. An endless quotient
    // such as 1 / 3 stops at Roomy.
    for (; (scale < 0 || (remainder != 0 && scale < 2 * MaxScale)) && Magnitude(quotient) < Roomy; ++scale)
    {
        quotient = quotient * 10 + remainder * 10 / other._units;
        remainder = remainder * 10 % other._units;
    }
    return *this = Fit(quotient, scale);
}

bool Decimal::operator==(const Decimal& other) const
{
    return (*this <=> other) == 0;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    // Rounding in Align cannot make unequal numbers tie: it happens only when one side has reached
    // 10^36, far above the other's 96 bits.
    const Aligned terms = Align(_units, _scale, other._units, other._scale);
    return terms.left <=> terms.right;
}

}
