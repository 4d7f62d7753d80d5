#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tumbletile::Tester
{

/// The solver's random source: the system's cryptographic generator, read a block at a time so that a choice costs
/// no system call. Each solver's board has its own.
class RandomGenerator
{
public:
    /// Equally likely from `minValue` up to but not including `maxExclusiveValue`. Throws ArgumentOutOfRangeException
    /// unless the range holds a value.
    int Next(int minValue, int maxExclusiveValue);
    /// From now on draws from a generator started at `seed` in place of the system's, so that a board makes the same
    /// choices on every run. For tests only: these numbers are predictable.
    void Repeat(std::uint64_t seed);
    std::uint32_t GetRandomUInt();
    std::vector<std::uint8_t> GenerateRandomBytes(int bytesNumber);

private:
    static constexpr std::size_t BlockSize = 4096;

    void Take(std::uint8_t* bytes, std::size_t count);

    std::array<std::uint8_t, BlockSize> _block = {};
    std::size_t _used = BlockSize;
    std::optional<std::uint64_t> _repeatable;
};

}
