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
    const std::pair<std::string, std::string> cases[] = {
        {ToMagenta("x"), "<color=#FF00FFFF>x</color>"},
        {EncodeAlpha(0.5f) + EncodeAlpha(1.2f) + EncodeAlpha(-0.1f), "80FF00"},
        {EncodeColor32(ParseColor32("#xx000080", 1)), "FF000080"},
        {EncodeColor24(ParseColor24("00ff0a", 0)), "00FF0A"},
        {ToText(ToUint({0.5f, 1, 0, 1}), "X8"), "FF7FFF00"},
        {MathUtilities::IntToBinary(5, 12), "0000 00000101"},
        {Percent(0.125f) + Percent(0.145f), "12%14%"},
        {SecondsToString(90061), "01:01:01"},
        {SecondsToStringFloat(59.01f), "01:00"},
        {SecondsToFormat(61.5f), "01:01:0500"},
        {ValidateText("  a</B>  @@<quad"), "a<b> @quad"},
        {ToColoredString(std::optional<int>()), Bold(ToYellow("NULL"))},
        {ToColoredString(""), Bold(ToYellow("Empty"))},
        {HyperlinkUnderlined("t", "u"), "<link=\"u\"><u>t</u></link>"},
        {StripJson("{ \"a b\":\n\t1}") + ReplaceFirst("aXbX", "X", "-"), "{\"ab\":\t1}a-bX"},
        {EncodeColor32(IntToColor(-1)) + EncodeAlpha(ParseAlpha("#80", 0)), "FFFFFFFF80"},
        {{MathUtilities::DecimalToHexChar(11), MathUtilities::DecimalToHexChar(16)}, "BF"},
        {ToText(MathUtilities::BytesToMBytes((3 << 20) - 1)), "2"},
        {GetCurrencySymbol("USD") + GetCurrencySymbol("usd"), "$usd"},
        {FormatCurrency(Decimal(1234509, 3), "usd"), "1,234.50"},
        {FormatCurrency(Decimal(-1500, 3), "XYZ"), "-1.5"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(DisplayTexts, AStatusLineMarksWhatIsMissingInRed)
{
    std::string text;
    AppendBoolStatus(text, "a", false);
    AppendNonEmptyStr(text, "b", "");
    AppendNonEmptyStr(text, "c", std::nullopt);
    EXPECT_EQ(text,
              Format("a: {0}\nb: {1}\nc: {2}\n", Bold(ToRed("False")), Bold(ToRed("EMPTY")), Bold(ToRed("NULL"))));
}

}
}
