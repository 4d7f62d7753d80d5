/*
 * Fixes the exact text that the display helpers write for colours, numbers, times, markup and
 * money. The first test is a table of written and expected pairs run through one loop, and the
 * second builds a status text line by line. Many inputs sit on a rounding or wrapping edge, so a
 * change of rounding shows up as a different text.
 */
#include "foundation/utilities/currency_utilities.h"
#include "foundation/utilities/math_utilities.h"
#include "foundation/utilities/ui_utilities.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;
using namespace CurrencyUtilities;
using namespace UiUtilities;

TEST(DisplayTexts, AreWrittenExactly)
{
    // Alpha 0.5 is 127.5 of 255 and is written as 80, which is 128, but ToUint cuts the same half
    // to 7F. ToUint also puts alpha first, whereas EncodeColor32 puts it last. Values outside 0 to
    // 1 are clamped, so 1.2 gives FF and -0.1 gives 00.
    const std::pair<std::string, std::string> cases[] = {
        {ToMagenta("x"), "<color=#FF00FFFF>x</color>"},
        {EncodeAlpha(0.5f) + EncodeAlpha(1.2f) + EncodeAlpha(-0.1f), "80FF00"},
        {EncodeColor32(ParseColor32("#xx000080", 1)), "FF000080"},
        {EncodeColor24(ParseColor24("00ff0a", 0)), "00FF0A"},
        {ToText(ToUint({0.5f, 1, 0, 1}), "X8"), "FF7FFF00"},
        {MathUtilities::IntToBinary(5, 12), "0000 00000101"},
        {MathUtilities::IntToBinary(5, 8) + "|" + MathUtilities::IntToBinary(-1, 32),
         " 00000101|11111111 11111111 11111111 11111111"},
        // 2.5 exactly once scaled: the tie goes to the even byte.
        {EncodeAlpha(0x1.414142p-7f) + MathUtilities::DecimalToHex8(0x1AB), "02AB"},
        {EncodeColor32(SetAlpha(White, 2)) + EncodeColor32(SetAlpha(Red, -1)), "FFFFFFFFFF786200"},
        {ToWhite("") + ToYellow("") + ToGreen("") + ToRed("") + ToCyan("") + ToGray("") + ToBlue("") +
             ToYellowDark("") + ToGreenDark("") + ToRedDark("") + ToCyanDark(""),
         "<color=#FFFFFFFF></color><color=#FFFF62FF></color><color=#61FF72FF></color><color=#FF7862FF></color>"
         "<color=#6CFFFDFF></color><color=#C3C3C3FF></color><color=#5698FFFF></color><color=#7B7200FF></color>"
         "<color=#00961AFF></color><color=#BA0801FF></color><color=#008B91FF></color>"},
        {Percent(0.125f) + Percent(0.145f), "12%14%"},
        {SecondsToString(90061), "01:01:01"},
        {SecondsToStringFloat(59.01f), "01:00"},
        {SecondsToFormat(61.5f), "01:01:0500"},
        {SecondsToString(59) + "|" + SecondsToString(3600) + "|" + SecondsToString(-1) + "|" + SecondsToFormat(-1),
         "00:59|01:00:00|0|0"},
        // 62.5 milliseconds exactly: the half goes up.
        {SecondsToFormat(0.0625f), "00:00:0063"},
        {SizedText("t", 0.125f) + ToColoredString(true) + ToColoredString(false),
         "<size=12%>t</size>" + Bold(ToBlue("True")) + Bold(ToCyan("False"))},
        {ToText(MathUtilities::Repeat(4, 5)) + ToText(MathUtilities::Repeat(3, 5)), "04"},
        {ValidateText("  a</B>  @@<quad"), "a<b> @quad"},
        {ToColoredString(std::optional<int>()), Bold(ToYellow("NULL"))},
        {ToColoredString(""), Bold(ToYellow("Empty"))},
        {HyperlinkUnderlined("t", "u"), "<link=\"u\"><u>t</u></link>"},
        {StripJson("{ \"a b\":\n\t1}") + ReplaceFirst("aXbX", "X", "-"), "{\"ab\":\t1}a-bX"},
        {EncodeColor32(IntToColor(-1)) + EncodeAlpha(ParseAlpha("#80", 0)), "FFFFFFFF80"},
        {{MathUtilities::DecimalToHexChar(11), MathUtilities::DecimalToHexChar(16)}, "BF"},
        {ToText(MathUtilities::BytesToMBytes((3 << 20) - 1)), "2"},
        {GetCurrencySymbol("USD") + GetCurrencySymbol("usd"), "$usd"},
        {GetCurrencySymbol("AED") + "|" + GetCurrencySymbol("SAR") + "|" + GetCurrencySymbol(""),
         "د.إ.\u200F|ر.س.\u200F |"},
        {FormatCurrency(Decimal(1234509, 3), "usd"), "1,234.50"},
        {FormatCurrency(Decimal(-1500, 3), "XYZ"), "-1.5"},
    };
    // EXPECT_EQ does not end the test, so a single run shows all the texts that differ.
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(DisplayTexts, AStatusLineMarksWhatIsMissingInRed)
{
    std::string text;
    // Each helper appends a whole line with its line break to the same string, so the order of the
    // calls is the order of the lines.
    AppendBoolStatus(text, "a", false);
    AppendNonEmptyStr(text, "b", "");
    // A value that is absent is marked NULL, a different word from the one for a string without
    // content.
    AppendNonEmptyStr(text, "c", std::nullopt);
    EXPECT_EQ(text,
              Format("a: {0}\nb: {1}\nc: {2}\n", Bold(ToRed("False")), Bold(ToRed("EMPTY")), Bold(ToRed("NULL"))));
}

}
}
