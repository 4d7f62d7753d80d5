/*
 * Checks the core value types and helpers: random numbers, the heap, intervals, dictionaries,
 * parameter bags, the state machine, number helpers and assertions. The twister is compared word
 * by word with the generators of the GNU library, while the other tests mostly compare with
 * results worked out by hand. Each test builds its own objects, but RNG keeps its state behind
 * Seed(), which is shared, so the normal-draw test sets it before drawing.
 */
#include "foundation/core/collections/binary_heap.h"
#include "foundation/core/collections/collections.h"
#include "foundation/core/collections/interval.h"
#include "foundation/core/random/rng.h"
#include "foundation/core/random/sfmt.h"
#include "foundation/core/time/time_utilities.h"
#include "foundation/core/utilities/fsm_object.h"
#include "foundation/core/utilities/small_utilities.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <ext/random>

namespace Tumbletile::Tarvella::Core
{
namespace
{

using testing::ElementsAre;

// Folds over the oracle types from left to right and moves to the next exponent after each, so the
// list must name the exponents in the order of the types and hold at least as many.
template <class... Oracles>
void ExpectSameWords(std::initializer_list<int> exponents)
{
    auto exponent = exponents.begin();
    const auto compare = [&](auto oracle) {
        SFMT ours(1234, static_cast<SFMT::PeriodType>(*exponent));
        // The largest state, 216091 bits, fills 1689 blocks of 128 bits, or 6756 words, so 15,000
        // draws run through it more than twice.
        for (int draw = 0; draw < 15'000; ++draw)
            ASSERT_EQ(ours.NextUInt(), oracle()) << *exponent << " " << draw;
        ++exponent;
    };
    (compare(Oracles(1234)), ...);
}

TEST(CoreRandom, TheTwisterMatchesTheStandardLibrarysInEveryPeriod)
{
    using namespace __gnu_cxx;
    ExpectSameWords<sfmt607, sfmt1279, sfmt2281, sfmt4253, sfmt11213, sfmt19937, sfmt44497, sfmt86243, sfmt132049,
                    sfmt216091>({607, 1279, 2281, 4253, 11213, 19937, 44497, 86243, 132049, 216091});
    EXPECT_THROW(SFMT(1, static_cast<SFMT::PeriodType>(500)), ArgumentException);

    SFMT words(7);
    SFMT bytes(7);
    std::uint8_t buffer[6];
    EXPECT_EQ(bytes.Next(0), 0);
    EXPECT_THROW(bytes.Next(-1), ArgumentOutOfRangeException);
    // Neither Next(0) nor the refused Next(-1) used up a word, so the bytes start at the first
    // one. Words are written lowest byte first: buffer[3] is the top of the first and buffer[4]
    // the bottom of the second. The rest of the second is dropped, as the next NextUInt() gives
    // the third.
    bytes.NextBytes(buffer);
    EXPECT_EQ(buffer[3], words.NextUInt() >> 24);
    EXPECT_EQ(buffer[4], words.NextUInt() & 0xFF);
    EXPECT_EQ(bytes.NextUInt(), words.NextUInt());
    // The remainder keeps Next() between 0 and 0x7FFFFFFE, so the largest int never comes out.
    for (int draw = 0; draw < 8; ++draw)
        EXPECT_EQ(bytes.Next(), static_cast<int>(words.NextUInt() % 0x7FFFFFFFu));
}

TEST(CoreRandom, TheNormalDrawHasTheAskedMeanAndSpread)
{
    RNG::Seed() = 42;
    constexpr int count = 20'000;
    double sum = 0;
    double squares = 0;
    for (int draw = 0; draw < count; ++draw)
    {
        const double deviation = RNG::Get(10, 2) - 10;
        sum += deviation;
        squares += deviation * deviation;
    }
    // With a spread of 2, the mean of 20,000 draws strays by about 2 / sqrt(20000) = 0.014, so 0.1
    // leaves ample room.
    EXPECT_NEAR(sum / count, 0, 0.1);
    EXPECT_NEAR(std::sqrt(squares / count), 2, 0.1);

    // Three xorshift steps from a known state.
    RNG::Seed() = 1;
    // Each term is the state before a step plus the state after it: 270370 is 1 + 270369, and the
    // last is 68787111425 + 18597760640231621, the state left in Seed().
    EXPECT_DOUBLE_EQ(RNG::Snd(), (270370.0 + 68787381794.0 + 18597829427343046.0) * 0x1p-63);
    EXPECT_EQ(RNG::Seed(), 18597760640231621u);

    // Xorshift cannot leave zero, since shifts and xors of 0 give 0, and the draw then falls
    // exactly on the mean.
    RNG::Seed() = 0;
    EXPECT_EQ(RNG::Get(10, 2), 10);
    EXPECT_EQ(RNG::Seed(), 0u);
}

TEST(CoreCollections, TheHeapStaysOrderedThroughEdits)
{
    BinaryHeap<int> heap;
    for (const int value : {5, 3, 8, 1, 9})
        heap.Push(value);
    // Position 0 holds the least number, 1. The 100 written over it has to sink, or Pop would
    // return it first.
    heap.Set(0, 100);
    heap.Insert(2, 3);
    heap.RemoveAt(3);
    heap.Insert(4, 4);

    std::vector<int> popped;
    while (heap.Count() > 0)
        popped.push_back(heap.Pop());
    EXPECT_THAT(popped, ElementsAre(3, 4, 5, 8, 9, 100));
    EXPECT_THROW(heap.Pop(), std::out_of_range);

    for (const int value : {1, 3, 5})
        heap.Push(value);
    heap.Set(0, 100);
    EXPECT_EQ(heap.Peek(), 3);
    EXPECT_EQ(heap.Pop(), 3);

    BinaryHeap<int> fresh;
    for (const int value : {1, 3, 5})
        fresh.Push(value);
    // The item comes first and the position second: 0 goes in at 3, just past the last of three,
    // and must still come out first.
    fresh.Insert(0, 3);
    EXPECT_EQ(fresh.Pop(), 0) << "an inserted element is put in order";
}

TEST(CoreCollections, OnATieTheHeapKeepsItsTopAndTakesTheLeftChild)
{
    using Item = std::pair<int, char>;
    const auto byNumber = [](const Item& a, const Item& b) { return a.first < b.first; };
    BinaryHeap<Item, decltype(byNumber)> heap(byNumber);
    for (const Item item : {Item{0, 'r'}, Item{1, 'L'}, Item{1, 'R'}, Item{1, 'x'}})
        heap.Push(item);
    // Once 'r' is out, the last item, 'x', fills the top, and equal children do not displace it.
    // 'R' follows in the same way, so equal items do not leave in the order they came.
    std::string order;
    while (heap.Count() > 0)
        order += heap.Pop().second;
    EXPECT_EQ(order, "rxRL");
}

TEST(CoreCollections, IntervalsAreHalfOpenButMergeWhenTheyTouch)
{
    using Range = Interval<int>;
    const Range low{0, 5};
    EXPECT_TRUE(low.IsInRange(0) && !low.IsInRange(5));
    // Clamp may return the end itself, although IsInRange leaves it out.
    EXPECT_EQ(low.Clamp(11), 5);
    EXPECT_EQ(low.Clamp(-1), 0);
    EXPECT_EQ(Range::Merge(low, {5, 9}).ToString(), "[0, 9]");
    EXPECT_EQ(Range::Merge(low, {.start = 3}).ToString(), "[0, +Inf]");
    EXPECT_EQ(Range::Merge({.end = 1}, low).ToString(), "[-Inf, 5]");
    // The number 5 would lie in neither range, so this gap cannot be merged away.
    EXPECT_THROW(Range::Merge(low, {6, 9}), ArgumentException);
}

TEST(CoreCollections, ShufflesDictionariesAndBagsKeepTheirContents)
{
    std::vector<int> numbers(50);
    std::iota(numbers.begin(), numbers.end(), 0);
    auto shuffled = numbers;
    Collections::Shuffle(shuffled);
    EXPECT_TRUE(shuffled != numbers && std::ranges::is_permutation(shuffled, numbers));

    using Dictionary = SerializableDictionary<std::string, int>;
    // Keys and values are parallel lists, and "b" before "a" shows that insertion order is kept.
    // Lists of unequal length give an empty dictionary, but a repeated key throws.
    const std::string text = R"({"keys":["b","a"],"values":[1,2]})";
    EXPECT_EQ(ToJsonText(FromJsonText<Dictionary>(text)), text);
    EXPECT_EQ(FromJsonText<Dictionary>(R"({"keys":["a"],"values":[7]})").Values(), std::vector{7});
    EXPECT_TRUE(FromJsonText<Dictionary>(R"({"keys":[],"values":[7]})").empty());
    EXPECT_ANY_THROW(FromJsonText<Dictionary>(R"({"keys":["a","a"],"values":[1,2]})"));

    GenericParameters bag;
    GenericParameters other;
    bag.AddParameter("a", 1);
    other.AddParameter("a", 2);
    other.AddParameter("", 3);
    bag.AddParameter("b", 4);
    bag.UpdateParameters(other);
    EXPECT_EQ(std::any_cast<int>(bag.TryGetParamterValue("a")), 2);
    EXPECT_EQ(std::any_cast<int>(bag.TryGetParamterValue("b")), 4);
    EXPECT_EQ(std::any_cast<int>(bag.TryGetParamterValue("", 9)), 9) << "the empty key is never read";

    // A bag made from a map, or cloned, holds entries of its own; the values in them are shared as std::any shares.
    OrderedMap<std::string, std::any> map{{"list", std::make_shared<std::vector<int>>()}, {"n", 1}};
    GenericParameters fromMap(map);
    map.Set("n", 2);
    GenericParameters clone = fromMap.GetParametersClone();
    clone.AddParameter("n", 3);
    EXPECT_EQ(std::any_cast<int>(fromMap.TryGetParamterValue("n")), 1);
    EXPECT_EQ(std::any_cast<int>(clone.TryGetParamterValue("n")), 3);
    std::any_cast<std::shared_ptr<std::vector<int>>>(clone.TryGetParamterValue("list"))->push_back(5);
    EXPECT_EQ(std::any_cast<std::shared_ptr<std::vector<int>>>(fromMap.TryGetParamterValue("list"))->size(), 1u);

    GenericParameters none = GenericParameters::NullObject();
    none.AddParameter("a", 1);
    EXPECT_FALSE(GenericParameters::NullObject().TryGetParamterValue("a").has_value());
}

TEST(CoreUtilities, TheStateMachineLeavesBeforeItEnters)
{
    FSMObject<std::string, int> machine;
    const auto writes = [](char letter) { return [letter](std::string& trace) { trace += letter; }; };
    machine.AddState(
        1, {.onEnter = writes('<'), .onExec = writes('.'), .onFixedExec = writes(','), .onExit = writes('>')});
    EXPECT_THROW(machine.AddState(1, {}), ArgumentException);

    machine.Tick();
    machine.SetState(1);
    // Setting the current state again is a full change: it writes '>' and then '<'.
    machine.SetState(1);
    // Removal does not end the state the machine is in: its functions still write '.', ',' and, on
    // leaving, '>'.
    machine.RemoveState(1);
    machine.Tick();
    machine.FixedTick();
    // No state 7 was added, so the machine falls back to 0, the state it started in.
    machine.SetState(7);

    EXPECT_EQ(machine.target, "<><.,>");
    EXPECT_EQ(machine.State(), 0);
    EXPECT_EQ(machine.PrevState(), 1);
}

TEST(CoreUtilities, AStateMayMoveTheMachineOnAndAFailedExitLeavesItWhereItWas)
{
    FSMObject<std::string, int> machine;
    FSMObject<std::string, int>* self = &machine;
    const std::string note = "a note long enough to live outside the function itself";
    // SetState runs while this function is still executing, so the machine must keep the function
    // and its captured note alive until it returns.
    machine.AddState(1, {.onExec = [self, note](std::string& trace) {
                         self->SetState(2);
                         trace += note;
                     }});
    machine.AddState(2, {.onExit = [](std::string&) { throw std::runtime_error("stuck"); }});
    machine.SetState(1);
    machine.Tick();
    EXPECT_EQ(machine.target, note) << "the function that moved the machine on finishes";

    // The exit throws before the current state changes, but PrevState has already moved from 1 to
    // 2.
    EXPECT_THROW(machine.SetState(1), std::runtime_error);
    EXPECT_EQ(machine.State(), 2);
    EXPECT_EQ(machine.PrevState(), 2);
}

TEST(CoreUtilities, NumbersTimesAndAssertions)
{
    EXPECT_EQ(Math::Frac(-0.25f), 0.75f);
    // The last two arguments limit the rise and the fall: -10 is held at -3 and 5 at 2. A target
    // of 2.5 lies between the limits, which shows that a rise does not use the 3.
    EXPECT_EQ(Math::RateLimit(0, -10, 2, 3), -3);
    EXPECT_EQ(Math::RateLimit(0, -1, 2, 3), -1);
    EXPECT_EQ(Math::RateLimit(0, 5, 2, 3), 2);
    EXPECT_EQ(Math::RateLimit(0, 2.5f, 2, 3), 2);
    EXPECT_EQ(UnixTimeHelper::ToUnixTimestamp(UnixTimeHelper::ToDateTime(1.5, DateTimeKind::Local)), 1.5);
    EXPECT_GT(SystemTime::UptimeSinceBoot(), 0);

    const LogRecorder log;
    Asserts::Assert(true);
    // This line and the two after it must stay adjacent: line is worked out from the one above it,
    // and the second assertion is expected at line + 2.
    Asserts::Assert(false, "x");
    const int line = __LINE__ - 1;
    Asserts::Assert(false);
    EXPECT_THAT(log.Lines(), ElementsAre(testing::EndsWith(Format("values_test.cpp ({0})\nmessage: x", line)),
                                         testing::EndsWith(Format("values_test.cpp ({0})", line + 2))));
}

}
}
