/*
 * Pins the number sequences of the random generator, the bounds of its ranges and which way of
 * restarting also repeats generated identifiers. Changing the algorithm breaks the literal numbers
 * here.
 */
#include "runtime/exception.h"
#include "runtime/guid.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

TEST(Random, SeedsKeepTheirNumbers)
{
    EXPECT_EQ(Random(0).Next(), 1559595546);
    EXPECT_EQ(Random(42).Next(), 1434747710);
    EXPECT_EQ(Random(-42).Next(), 1434747710);
    // The smallest int has no positive counterpart, so it shares the sequence of the largest one.
    EXPECT_EQ(Random(std::numeric_limits<int>::min()).Next(), Random(std::numeric_limits<int>::max()).Next());
}

TEST(Random, RangesLeaveOutTheirEnd)
{
    Random::Seed(1);
    std::set<int> rising;
    std::set<int> falling;
    for (int draw = 0; draw < 100; ++draw)
    {
        rising.insert(Random::Range(-1, 2));
        // The first bound is included and the second is not, even downwards: 2, 1 and 0 occur, but
        // not -1.
        falling.insert(Random::Range(2, -1));
    }
    EXPECT_EQ(rising, (std::set{-1, 0, 1}));
    EXPECT_EQ(falling, (std::set{0, 1, 2}));
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_THROW(Random().Next(-1), ArgumentOutOfRangeException);
}

TEST(Random, OnlySeedRepeatsIdentifiers)
{
    const auto run = [](void (*restart)(std::int64_t)) {
        restart(7);
        std::vector items = {1, 2, 3, 4, 5, 6, 7, 8};
        Random::Shuffle(items);
        return std::pair(items, Guid::NewGuid());
    };
    const auto first = run(Random::Seed);
    const auto replayed = run(Random::InitState);
    EXPECT_FALSE(std::ranges::is_sorted(first.first));
    EXPECT_EQ(replayed.first, first.first);
    // InitState replays the shuffle but leaves identifiers fresh; Seed repeats both.
    EXPECT_NE(replayed.second, first.second);
    EXPECT_EQ(run(Random::Seed), first);
}

}
}
