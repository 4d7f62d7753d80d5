/*
 * Tests the exact decimal type and the rounding helpers for floating-point and whole numbers.
 * Decimal keeps the number of decimals through a calculation and throws when a result does not
 * fit, whereas the helpers stop at the limits of their type.
 */
#include "runtime/decimal.h"
#include "runtime/exception.h"
#include "runtime/rounding.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

TEST(Decimal, IsExactAndKeepsItsScale)
{
    // The second argument is the number of decimals: Decimal(199, 2) is 1.99, and times 100 it
    // prints as 199.00. Round takes a half to the even neighbour, so 2.345 becomes 2.34 and -2.355
    // becomes -2.36.
    const std::pair<Decimal, const char*> cases[] = {
        {Decimal::Parse("0.10") + Decimal::Parse("0.2"), "0.30"},
        {Decimal(199, 2) * 100, "199.00"},
        {Decimal(199) / 100, "1.99"},
        {Decimal(100) / Decimal(5, 1), "200"},
        {Decimal(-2) / 3, "-0.6666666666666666666666666667"},
        {Decimal::Parse("2.345").Round(2), "2.34"},
        {Decimal::Parse("-2.355").Round(2), "-2.36"},
        {Decimal::Parse("-2.359").Truncate(2), "-2.35"},
        {Decimal::Parse("-2.1").Floor(), "-3"},
        {Decimal::FromFloat(0.99f), "0.99"},
        {Decimal::FromDouble(1e-7), "0.0000001"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(value.ToString(), text);
    }
    EXPECT_EQ(Decimal(150, 2), Decimal(15, 1));
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    // This is 2^96 - 1. Dividing it by Decimal(1, 28) multiplies it by 10^28, so a division can
    // overflow too.
    const Decimal largest = Decimal::Parse("79228162514264337593543950335");
    EXPECT_GT(largest, Decimal(1, 28));
    EXPECT_THROW(largest + 1, OverflowException);
    EXPECT_THROW(largest * largest, OverflowException);
    EXPECT_THROW(largest / Decimal(1, 28), OverflowException);
    EXPECT_THROW(largest.ToInt64(), OverflowException);
    EXPECT_THROW(largest / 0, DivideByZeroException);
    EXPECT_FALSE(Decimal::TryParse("1e30"));
    EXPECT_FALSE(Decimal::TryParse("1.2.3"));
}

TEST(Rounding, HandlesHalvesAndExtremes)
{
    EXPECT_EQ(RoundHalfToEven(2.5), 2);
    // 0.375 is exact in binary and thus a true half, which goes to the even 0.38.
    EXPECT_EQ(RoundHalfToEven(0.375, 2), 0.38);
    EXPECT_EQ(TruncateToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt64(NAN), 0);
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(AddSaturated(most - 1, 1), most);
    EXPECT_EQ(AddSaturated(most, 1), most);
    EXPECT_EQ(AddSaturated(-most, -5), std::numeric_limits<int>::min());
    EXPECT_EQ(AddSaturated(std::numeric_limits<std::int64_t>::max(), std::int64_t{300}),
              std::numeric_limits<std::int64_t>::max());
    // 1073741823 * 3 = 3221225469 is more than 2147483647, so the result stops at the limit on the
    // side of the product's sign.
    EXPECT_EQ(MultiplySaturated(most / 2, 3), most);
    EXPECT_EQ(MultiplySaturated(most / 2, -3), std::numeric_limits<int>::min());
    EXPECT_EQ(MultiplySaturated(-7, 6), -42);
}

}
}
