#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

struct Culture;

/// An exact decimal number of up to 28 digits, for money. It keeps its scale: 1.50 equals 1.5 but is written "1.50".
/// A result that is too large throws OverflowException.
class Decimal
{
public:
    constexpr Decimal() = default;

    template <std::integral T>
    constexpr Decimal(T value) : _units(value)
    {
    }

    /// `Decimal(199, 2)` is 1.99.
    Decimal(std::int64_t units, int scale);

    /// These keep the 15 and the 7 significant digits that the types are sure of.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);

    /// Reads the invariant form, with or without an exponent. Parse throws FormatException.
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);

    /// The number of digits after the point.
    int Scale() const { return _scale; }

    /// Halves go to the even neighbour.
    Decimal Round(int decimals = 0) const;
    Decimal Truncate(int decimals = 0) const;
    Decimal Floor() const;

    double ToDouble() const;
    float ToFloat() const;

    /// Drops the fraction.
    std::int64_t ToInt64() const;

    /// Takes the number patterns of Format.
    std::string ToString(std::string_view pattern = {}) const;
    std::string ToString(std::string_view pattern, const Culture& culture) const;

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other);
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    friend Decimal operator+(Decimal left, Decimal right) { return left += right; }
    friend Decimal operator-(Decimal left, Decimal right) { return left -= right; }
    friend Decimal operator*(Decimal left, Decimal right) { return left *= right; }
    friend Decimal operator/(Decimal left, Decimal right) { return left /= right; }
    bool operator==(const Decimal& other) const;
    std::strong_ordering operator<=>(const Decimal& other) const;

private:
    static Decimal Fit(__int128 units, int scale);

    __int128 _units = 0;
    int _scale = 0;
};

}
