/*
 * Draws repeatable random numbers from a table of 55 entries that is updated with each draw. The
 * static functions share one such generator for the game and a second engine for fresh seeds, both
 * behind one mutex. That mutex is not recursive, so code that holds it must not call another
 * function that locks it.
 */
#include "runtime/random.h"

#include "runtime/exception.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <random>

namespace Tumbletile
{

namespace
{

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int SeedConstant = 161803398;

/// The difference wraps at 32 bits, as it can for large seeds, before it is brought above zero.
int Subtract(int left, int right)
{
    const auto difference = static_cast<int>(std::int64_t{left} - right);
    return difference < 0 ? difference + Modulus : difference;
}

struct SharedState
{
    SharedState()
    {
        std::random_device device;
        std::seed_seq entropy{device(), device(), device(), device()};
        fresh.seed(entropy);
        // Seeded straight from `fresh`: the default constructor would call FreshBits and so enter
        // Shared again while its state is still being built.
        game = Random(static_cast<int>(fresh()));
    }

    std::mutex mutex;
    std::mt19937_64 fresh;
    Random game{0};
};

SharedState& Shared()
{
    static SharedState state;
    return state;
}

}

Random::Random() : Random(static_cast<int>(FreshBits())) {}

Random::Random(std::int64_t seed)
{
    const auto folded = static_cast<int>(seed);
    // The sign of the folded seed is lost, so 5 and -5 give the same numbers. The smallest int has
    // no positive counterpart and is replaced before `abs`.
    int previous = SeedConstant - (folded == std::numeric_limits<int>::min() ? Modulus : std::abs(folded));
    int current = 1;
    _table[55] = previous;
    for (int step = 1; step < 55; ++step)
    {
        const int entry = current;
        // 21 and 55 share no factor, so the 54 steps fill entries 1 to 54 once each.
        _table[21 * step % 55] = entry;
        current = Subtract(previous, entry);
        previous = entry;
    }
    for (int pass = 0; pass < 4; ++pass)
    {
        for (int index = 1; index <= 55; ++index)
        {
            _table[index] = Subtract(_table[index], _table[1 + (index + 30) % 55]);
        }
    }
}

int Random::Next()
{
    _first = _first % 55 + 1;
    _second = _second % 55 + 1;
    // The cap keeps the result below Modulus, and with it NextDouble below 1.
    return _table[_first] = std::min(Subtract(_table[_first], _table[_second]), Modulus - 1);
}

int Random::Next(int max)
{
    return Next(0, max);
}

int Random::Next(int min, int max)
{
    if (max < min)
    {
        throw ArgumentOutOfRangeException("The upper bound is below the lower one.");
    }
    // Computed as a double because the distance between two ints may not fit an int.
    const double width = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * width));
}

double Random::NextDouble()
{
    return Next() * (1.0 / Modulus);
}

float Random::NextFloat(float min, float max)
{
    // Rounding to single precision could otherwise reach the upper bound.
    const auto value = static_cast<float>(min + NextDouble() * (static_cast<double>(max) - min));
    return value == max ? std::nextafter(max, min) : value;
}

void Random::Seed(std::int64_t seed)
{
    // Takes and releases the lock itself, so it has to run before the lock below.
    InitState(seed);
    std::scoped_lock lock(Shared().mutex);
    Shared().fresh.seed(static_cast<std::uint64_t>(seed));
}

void Random::InitState(std::int64_t seed)
{
    std::scoped_lock lock(Shared().mutex);
    Shared().game = Random(seed);
}

std::uint64_t Random::FreshBits()
{
    std::scoped_lock lock(Shared().mutex);
    return Shared().fresh();
}

int Random::Range(int min, int max)
{
    std::scoped_lock lock(Shared().mutex);
    // Reversed bounds are swapped and shifted by one, so that `max` is still left out: Range(5, 2)
    // draws 2 to 4 and returns 3 to 5.
    return min <= max ? Shared().game.Next(min, max) : Shared().game.Next(max, min) + 1;
}

float Random::Range(float min, float max)
{
    std::scoped_lock lock(Shared().mutex);
    return Shared().game.NextFloat(min, max);
}

float Random::Value()
{
    return Range(0.0f, 1.0f);
}

Random Random::Fork()
{
    // Costs the shared generator a single draw, so a shuffle of any length moves it on equally and
    // runs without the lock.
    return Random(Range(0, Modulus));
}

}
