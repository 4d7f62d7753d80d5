/*
 * Fixes how numbers, enums and text are written and read, with and without a culture. Writing and
 * reading are not mirror images: an enum value without a name is written as its number, but that
 * number is refused when read. The Try functions return an empty optional for bad input, while
 * their throwing counterparts say what was wrong by the type of exception.
 */
#include "runtime/culture.h"
#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

// The gap between 0 and 5 gives the tests values that have no name, such as 3.
enum class Suit
{
    Hearts,
    Spades = 5,
};
TUMBLETILE_ENUM_NAMES(Suit, Hearts, Spades);

TEST(Format, WritesNumbersByPattern)
{
    // Fixed decimals round a half away from zero, so 2.5 becomes 3, and a result that rounds to
    // zero loses its minus sign. In custom patterns 0 forces a digit and # drops a zero, which
    // turns 0 into an empty text under "#.##". Digits fill the pattern from the right around its
    // literals, so 930 reads 09:30.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(0.1f), "0.1"},
        {ToText(1e-5), "1E-05"},
        {ToText(0.0001), "0.0001"},
        {ToText(1.5e15), "1.5E+15"},
        {ToText(100.0), "100"},
        {ToText(-7, "D2"), "-07"},
        {ToText(0, "00"), "00"},
        {ToText(123, "00"), "123"},
        {ToText(-1, "X"), "FFFFFFFF"},
        {ToText(10, "x2"), "0a"},
        {ToText(999999.995, "N2"), "1,000,000.00"},
        {ToText(2.5, "F0"), "3"},
        {ToText(-0.001, "F2"), "0.00"},
        {ToText(0.005, "F2"), "0.01"},
        {ToText(0.5, "#.##"), ".5"},
        {ToText(0, "#.##"), ""},
        {ToText(12.0, "0.0#"), "12.0"},
        {ToText(1234567, "#,##0"), "1,234,567"},
        {ToText(0.256f, "0%"), "26%"},
        {ToText(930, "00:00"), "09:30"},
        {ToText(3, "'x'0.0 s"), "x3.0 s"},
        {ToText(1234.5, "E2"), "1.23E+003"},
    };
    for (const auto& [actual, expected] : cases)
    {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Format, FillsAndAlignsPlaceholders)
{
    // The outer braces of {{{1}}} are literal and the inner pair is the placeholder. Widths count
    // characters and not bytes, so é gets two spaces for a width of 3. An empty optional writes
    // nothing.
    EXPECT_EQ(Format("{{{1}}} {0,3}|{0,-3}|{2}{3}", "é", true, Suit::Spades, std::optional<int>()),
              "{True}   é|é  |Spades");
    // The last width has no positive counterpart in an int, so it has to be refused and not
    // negated.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{name}", "{0,x}", "{0:Q}", "{0,-2147483648}"})
    {
        EXPECT_THROW(Format(pattern, 1), FormatException) << pattern;
    }
}

TEST(Format, FollowsTheCulture)
{
    EXPECT_EQ(Format(Culture::Get("de-DE"), "{0:N2}", 1234.5), "1.234,50");
    EXPECT_EQ(ToText(12.5f, "C", Culture::Get("en-US")), "$12.50");
    EXPECT_EQ(Culture::ForCurrency("usd")->decimalSeparator, ".");
    EXPECT_EQ(Culture::ForCurrency("BRL")->name, "pt-BR");
    EXPECT_EQ(Culture::ForCurrency("???"), nullptr);
    EXPECT_EQ(Culture::Find("nonsense"), nullptr);
}

TEST(EnumNames, WorkBothWays)
{
    EXPECT_EQ(EnumName(static_cast<Suit>(3)), "3");
    EXPECT_EQ(TryParseEnum<Suit>("spades", true), Suit::Spades);
    EXPECT_EQ(TryParseEnum<Suit>("5"), Suit::Spades);
    EXPECT_FALSE(TryParseEnum<Suit>("spades"));
    EXPECT_THROW(ParseEnum<Suit>("3"), ArgumentException);
}

TEST(Parse, AcceptsOnlyWholeWellFormedNumbers)
{
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150.0f);
    // The result is an optional, so this passes when it holds false and not when it is empty.
    EXPECT_EQ(TryParse<bool>("FALSE"), false);
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"})
    {
        EXPECT_FALSE(TryParse<int>(text)) << text;
    }
    EXPECT_FALSE(TryParse<double>("nan"));
    // 2147483648 is one more than an int can hold. It is well formed, so it is an overflow and not
    // a format error.
    EXPECT_THROW(Parse<int>("2147483648"), OverflowException);
    EXPECT_THROW(Parse<int>("x"), FormatException);
}

TEST(Strings, SplitTrimAndReplace)
{
    // Empty parts are kept, including the one after the last comma.
    EXPECT_EQ(Join("|", Strings::Split("a,,b,", ',')), "a||b|");
    EXPECT_EQ(Join("|", Strings::SplitAny(" a ; ,b", ",;", Strings::SplitOptions::TrimAndRemoveEmpty)), "a|b");
    EXPECT_EQ(Strings::Trim("\u00A0 a b\n"), "a b");
    EXPECT_EQ(Strings::Trim("--", "-"), "");
    // Replaced text is not searched again, otherwise this would never end. An empty search text
    // changes nothing.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
}

TEST(Strings, UnderstandUnicode)
{
    EXPECT_EQ(Strings::ToUpper("niño"), "NIÑO");
    EXPECT_EQ(Strings::Length("a😀"), 2);
    // The emoji is one character but two UTF-16 units. Truncate counts those units too: a limit of
    // 2 would cut the emoji in half, so it is left out whole.
    EXPECT_EQ(Strings::Utf16Length("a😀"), 3);
    EXPECT_EQ(Strings::Truncate("a😀b", 2), "a");
    EXPECT_EQ(Strings::ToUtf32("a\xFF"), U"a\uFFFD");
    // An accent that follows its letter, a family joined from four people, and a flag are one character each.
    EXPECT_EQ(Join("|", Strings::Graphemes("e\u0301👨‍👩‍👧‍👦🇹🇷ı")),
              "e\u0301|👨‍👩‍👧‍👦|🇹🇷|ı");
    EXPECT_TRUE(Strings::Graphemes("").empty());
}

}
}
