/*
 * Serves random numbers from a block of bytes that is refilled when used up, from the system or,
 * after Repeat, from a seeded sequence. Single numbers and byte lists draw on the same stream, so
 * each call moves it on for the others. A repeatable run therefore needs the same calls in the
 * same order.
 */
#include "tools/solver/random_generator.h"

#include "runtime/exception.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace Tumbletile::Tester
{

namespace
{

// getrandom may deliver fewer bytes than asked or be interrupted by a signal, so it is called
// until the count is met.
void FillFromSystem(std::uint8_t* bytes, std::size_t count)
{
    while (count > 0)
    {
        const ssize_t read = getrandom(bytes, count, 0);
        if (read < 0)
        {
            if (errno == EINTR)
                continue;
            throw IOException(std::string("The system gave no random bytes: ") + std::strerror(errno));
        }
        bytes += read;
        count -= static_cast<std::size_t>(read);
    }
}

/// SplitMix64: any seed, even 0, gives well-spread bytes.
void FillRepeatably(std::uint64_t& state, std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t place = 0; place < count; place += sizeof(std::uint64_t))
    {
        // The caller's state moves on here, so the next block continues the sequence.
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15u;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
        mixed ^= mixed >> 31;
        std::memcpy(bytes + place, &mixed, std::min(sizeof mixed, count - place));
    }
}

}

void RandomGenerator::Repeat(std::uint64_t seed)
{
    _repeatable = seed;
    // Marks the block as used up, so that no bytes from before the seed are handed out.
    _used = BlockSize;
}

int RandomGenerator::Next(int minValue, int maxExclusiveValue)
{
    if (minValue >= maxExclusiveValue)
        throw ArgumentOutOfRangeException("minValue must be lower than maxExclusiveValue");
    // Taken in 64 bits, because the distance between two ints can overflow an int.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusiveValue) - minValue);
    const std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    // The largest multiple of range that fits; higher draws would favour the low values and are
    // repeated. For a range of 10 it is 4294967290, so 4294967290 to 4294967295 are drawn again.
    const std::uint64_t limit = largest / range * range;
    std::uint64_t draw = GetRandomUInt();
    while (draw >= limit)
        draw = GetRandomUInt();
    return static_cast<int>(minValue + static_cast<std::int64_t>(draw % range));
}

std::uint32_t RandomGenerator::GetRandomUInt()
{
    std::uint8_t bytes[4];
    Take(bytes, sizeof bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::vector<std::uint8_t> RandomGenerator::GenerateRandomBytes(int bytesNumber)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(bytesNumber, 0)));
    Take(bytes.data(), bytes.size());
    return bytes;
}

void RandomGenerator::Take(std::uint8_t* bytes, std::size_t count)
{
    while (count > 0)
    {
        if (_used == BlockSize)
        {
            if (_repeatable)
                FillRepeatably(*_repeatable, _block.data(), BlockSize);
            else
                FillFromSystem(_block.data(), BlockSize);
            // Set after the fill, so that a fill that throws leaves the block marked as used up.
            _used = 0;
        }
        const std::size_t step = std::min(count, BlockSize - _used);
        std::memcpy(bytes, _block.data() + _used, step);
        // A byte is handed out once.
        std::memset(_block.data() + _used, 0, step);
        _used += step;
        bytes += step;
        count -= step;
    }
}

}
