#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace Tumbletile
{

/// A generator of random numbers: Knuth's subtractive one, on whose exact numbers stored level seeds rely.
/// The static functions draw from the game's shared generator, on any thread.
class Random
{
public:
    /// Takes its seed from FreshBits.
    Random();
    explicit Random(std::int64_t seed);

    /// From 0 or `min` up to but not including `max`; the lower bound when both are equal. Throws
    /// ArgumentOutOfRangeException when `max` is below it.
    int Next();
    int Next(int max);
    int Next(int min, int max);

    /// From 0 up to but not including 1.
    double NextDouble();
    float NextFloat(float min = 0, float max = 1);

    template <class Items>
    void ShuffleItems(Items& items)
    {
        auto first = std::begin(items);
        for (int count = static_cast<int>(std::size(items)); count > 1; --count)
        {
            std::iter_swap(first + (count - 1), first + Next(count));
        }
    }

    /// Makes the whole run repeatable: the shared generator, new generators and identifiers. Without it each run
    /// differs.
    static void Seed(std::int64_t seed);

    /// Restarts only the numbers of Range, Value, Shuffle and Pick, for rules that replay a seed. New generators and
    /// identifiers stay unpredictable.
    static void InitState(std::int64_t seed);

    /// 64 bits for an identifier or a seed, which InitState does not influence.
    static std::uint64_t FreshBits();

    /// From `min` towards `max`, which is left out; `min` when both are equal.
    static int Range(int min, int max);

    /// Between the two, in either order.
    static float Range(float min, float max);

    /// From 0 up to but not including 1.
    static float Value();

    template <class Items>
    static void Shuffle(Items& items)
    {
        Fork().ShuffleItems(items);
    }

    /// One of the items. Throws when there are none.
    template <class Items>
    static auto Pick(const Items& items)
    {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }

private:
    static Random Fork();

    /// Entry 0 is unused.
    std::array<int, 56> _table = {};
    int _first = 0;
    int _second = 21;
};

}
