#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// A version of two to four numbers. An absent number is -1, so 1.2 comes before 1.2.0.
class Version
{
public:
    constexpr Version() = default;

    /// Throws ArgumentOutOfRangeException for a negative number.
    Version(int major, int minor, int build = -1, int revision = -1);

    /// Reads "1.2", "1.2.3" or "1.2.3.4". Parse throws FormatException.
    static std::optional<Version> TryParse(std::string_view text);
    static Version Parse(std::string_view text);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Build() const { return _build; }
    int Revision() const { return _revision; }
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    int _major = 0;
    int _minor = 0;
    int _build = -1;
    int _revision = -1;
};

}
