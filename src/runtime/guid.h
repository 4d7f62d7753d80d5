#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// A 128-bit identifier. The default one is all zeros.
class Guid
{
public:
    /// A random identifier (version 4). It repeats between runs only after Random::Seed.
    static Guid NewGuid();

    /// Reads 32 hexadecimal digits, with or without the four hyphens.
    static std::optional<Guid> TryParse(std::string_view text);

    /// Lower-case digits in groups of 8-4-4-4-12; the pattern "N" leaves out the hyphens.
    std::string ToString(std::string_view pattern = {}) const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes = {};
};

}
