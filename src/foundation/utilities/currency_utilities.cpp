/*
 * A currency code is turned into a symbol by a fixed table, and an amount into text by the number
 * format of a culture that uses the currency. The two functions don't call each other, and each
 * has a fallback for a code it doesn't know, so neither reports an unknown currency to its caller.
 */
#include "foundation/utilities/currency_utilities.h"

#include "runtime/culture.h"
#include "runtime/format.h"

namespace Tumbletile::CurrencyUtilities
{
namespace
{

// clang-format off
constexpr std::pair<std::string_view, std::string_view> Currencies[] = {
    {"AED", "د.إ.\u200F"}, {"AFN", "؋ "}, {"ALL", "Lek"}, {"AMD", "դր."},
    {"ARS", "$"}, {"AUD", "$"}, {"AZN", "man."}, {"BAM", "KM"},
    {"BDT", "৳"}, {"BGN", "лв."}, {"BHD", "د.ب.\u200F "}, {"BND", "$"},
    {"BOB", "$b"}, {"BRL", "R$"}, {"BYR", "р."}, {"BZD", "BZ$"},
    {"CAD", "$"}, {"CHF", "fr."}, {"CLP", "$"}, {"CNY", "¥"},
    {"COP", "$"}, {"CRC", "₡"}, {"CSD", "Din."}, {"CZK", "Kč"},
    {"DKK", "kr."}, {"DOP", "RD$"}, {"DZD", "DZD"}, {"EEK", "kr"},
    {"EGP", "ج.م.\u200F "}, {"ETB", "ETB"}, {"EUR", "€"}, {"GBP", "£"},
    {"GEL", "Lari"}, {"GTQ", "Q"}, {"HKD", "HK$"}, {"HNL", "L."},
    {"HRK", "kn"}, {"HUF", "Ft"}, {"IDR", "Rp"}, {"ILS", "₪"},
    {"INR", "₹"}, {"IQD", "د.ع.\u200F "}, {"IRR", "ريال "}, {"ISK", "kr."},
    {"JMD", "J$"}, {"JOD", "د.ا.\u200F "}, {"JPY", "¥"}, {"KES", "S"},
    {"KGS", "сом"}, {"KHR", "៛"}, {"KRW", "₩"}, {"KWD", "د.ك.\u200F "},
    {"KZT", "Т"}, {"LAK", "₭"}, {"LBP", "ل.ل.\u200F "}, {"LKR", "රු."},
    {"LTL", "Lt"}, {"LVL", "Ls"}, {"LYD", "د.ل.\u200F "}, {"MAD", "د.م.\u200F "},
    {"MKD", "ден."}, {"MNT", "₮"}, {"MOP", "MOP"}, {"MVR", "ރ."},
    {"MXN", "$"}, {"MYR", "RM"}, {"NIO", "N"}, {"NOK", "kr"},
    {"NPR", "रु"}, {"NZD", "$"}, {"OMR", "ر.ع.\u200F "}, {"PAB", "B/"},
    {"PEN", "S/"}, {"PHP", "₱"}, {"PKR", "Rs"}, {"PLN", "zł"},
    {"PYG", "Gs"}, {"QAR", "ر.ق.\u200F "}, {"RON", "lei"}, {"RSD", "Din."},
    {"RUB", "р."}, {"RWF", "RWF"}, {"SAR", "ر.س.\u200F "}, {"SEK", "kr"},
    {"SGD", "$"}, {"SYP", "ل.س.\u200F "}, {"THB", "฿"}, {"TJS", "т.р."},
    {"TMT", "m."}, {"TND", "د.ت.\u200F "}, {"TRY", "TL"}, {"TTD", "TT$"},
    {"TWD", "NT$"}, {"UAH", "₴"}, {"USD", "$"}, {"UYU", "$U"},
    {"UZS", "so'm"}, {"VEF", "Bs. F."}, {"VND", "₫"}, {"XOF", "XOF"},
    {"YER", "ر.ي.\u200F "}, {"ZAR", "R"}, {"ZWL", "Z$"},
};
// clang-format on

}

std::string GetCurrencySymbol(std::string_view code)
{
    // The match is exact and respects case, so "usd" comes back as "usd" and not as "$". Several
    // codes share a symbol, such as USD, AUD and CAD, so a symbol can't be turned back into its
    // code. The Arabic symbols end in a right-to-left mark, some also in a space, and both are
    // part of the result.
    for (const auto& [listed, symbol] : Currencies)
        if (listed == code)
            return std::string(symbol);
    return std::string(code);
}

std::string FormatCurrency(Decimal amount, std::string_view currencyCode)
{
    // Cut before formatting, because "N2" by itself would round: 2.999 must show as 2.99, not as
    // 3.00.
    const Decimal truncated = amount.Truncate(2);
    const Culture* culture = currencyCode.empty() ? nullptr : Culture::ForCurrency(currencyCode);
    // A known culture gets its own separators and two decimals in every case, so 5 ends in two
    // zeros. Without one there is no grouping and trailing zeros are dropped: 5 stays "5", and
    // 1234.50 becomes "1234.5".
    return culture ? Format(*culture, "{0:N2}", truncated) : truncated.ToString("0.##");
}

}
