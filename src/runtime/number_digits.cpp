/*
 * Reads decimal text into bare digits and a point position, rounds it in that form and writes it
 * by a pattern. Digits "125" with the point at 2 mean 12.5, so exponents and percent scaling only
 * move the point. ToString sends a letter with an optional precision to Standard and any other
 * pattern to Picture. Both change the number they run on, which is why ToString gives them a copy.
 */
#include "runtime/number_digits.h"

#include "runtime/culture.h"
#include "runtime/exception.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cctype>

namespace Tumbletile
{

namespace
{

// Bounds how many zeros Whole and Fraction may have to fill in for a short text with a large
// exponent.
constexpr int MaxExponent = 9999;

// True for empty text as well, which lets a single letter count as a standard pattern.
bool IsAllDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == text.npos;
}

// `digitsLeft` counts the digits still to come: 1234567 breaks with 6 and 3 left, and not after
// its last digit.
bool EndsGroup(int digitsLeft)
{
    return digitsLeft > 0 && digitsLeft % 3 == 0;
}

/// A custom pattern such as "#,0.0#' coins'", taken apart.
struct NumberPicture
{
    /// The literal text before each whole-digit placeholder.
    std::vector<std::string> beforeWhole;
    std::string beforePoint;
    // Gathers literal text until a whole-digit placeholder or the point claims it. What remains is
    // written after the number, including text that stood between decimal placeholders.
    std::string suffix;
    int minWhole = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    int shift = 0;
    bool isGrouped = false;
    bool hasPoint = false;

    void AddPlaceholder(bool isZero)
    {
        if (hasPoint)
        {
            ++maxDecimals;
            // The last zero decides: "0.#0" demands two decimals.
            minDecimals = isZero ? maxDecimals : minDecimals;
            return;
        }
        beforeWhole.push_back(std::exchange(suffix, {}));
        // From the first zero on, each placeholder demands a digit: "#0" needs one, "0#" two.
        minWhole += isZero || minWhole > 0 ? 1 : 0;
    }
};

NumberPicture ReadPicture(std::string_view pattern)
{
    NumberPicture picture;
    for (std::size_t index = 0; index < pattern.size(); ++index)
    {
        const char symbol = pattern[index];
        if (symbol == '0' || symbol == '#')
        {
            picture.AddPlaceholder(symbol == '0');
        }
        else if (symbol == '.')
        {
            picture.hasPoint = true;
            picture.beforePoint += std::exchange(picture.suffix, {});
        }
        else if (symbol == ',')
        {
            picture.isGrouped = true;
        }
        else if (symbol == '\\')
        {
            // A backslash at the very end adds nothing, as `substr` may start at the size of the
            // text.
            picture.suffix += pattern.substr(++index, 1);
        }
        else if (symbol == '\'' || symbol == '"')
        {
            // A quote that is not closed runs to the end of the pattern.
            const std::size_t end = std::min(pattern.find(symbol, index + 1), pattern.size());
            picture.suffix += pattern.substr(index + 1, end - index - 1);
            index = end;
        }
        else
        {
            picture.shift += symbol == '%' ? 2 : 0;
            picture.suffix += symbol;
        }
    }
    return picture;
}

}

std::optional<NumberDigits> NumberDigits::TryParse(std::string_view text)
{
    NumberDigits number;
    number._isNegative = text.starts_with('-');
    text.remove_prefix(number._isNegative || text.starts_with('+') ? 1 : 0);

    const std::size_t mark = text.find_first_of("eE");
    const auto exponent = mark == text.npos ? 0 : Tumbletile::TryParse<int>(text.substr(mark + 1));
    text = text.substr(0, mark);
    const auto whole = text.substr(0, text.find('.'));
    // The clamp covers text without a point, where `whole` is everything and the fraction is
    // empty. A second point stays in the fraction and fails the digit test below.
    const auto fraction = text.substr(std::min(whole.size() + 1, text.size()));
    number._digits.append(whole).append(fraction);
    if (number._digits.empty() || !IsAllDigits(number._digits) || !exponent || *exponent < -MaxExponent ||
        *exponent > MaxExponent)
    {
        return std::nullopt;
    }
    // "1.25e+01" has one whole digit and exponent 1, so the point goes to 2 (12.5) and one written
    // decimal remains.
    number._point = static_cast<int>(whole.size()) + *exponent;
    number._writtenDecimals = std::max(0, static_cast<int>(fraction.size()) - *exponent);
    number.Normalize();
    return number;
}

std::string NumberDigits::Whole(int minDigits) const
{
    std::string whole = _digits;
    // Cuts or extends: "125" with the point at 2 gives "12", and "5" with the point at 3 gives
    // "500".
    whole.resize(std::max(_point, 0), '0');
    return Strings::PadLeft(whole, minDigits, '0');
}

std::string NumberDigits::Fraction(int digits) const
{
    // A negative point stands for zeros right after the decimal point: "5" at -2 is 0.005.
    std::string fraction(std::max(-_point, 0), '0');
    fraction += _digits.substr(std::clamp(_point, 0, static_cast<int>(_digits.size())));
    fraction.resize(digits, '0');
    return fraction;
}

int NumberDigits::Decimals() const
{
    return std::max(static_cast<int>(_digits.size()) - _point, 0);
}

std::string NumberDigits::ToString(std::string_view pattern, const Culture& culture, int plainDigits) const
{
    pattern = pattern.empty() ? "G" : pattern;
    const bool isStandard =
        std::isalpha(static_cast<unsigned char>(pattern[0])) && pattern.size() <= 3 && IsAllDigits(pattern.substr(1));
    NumberDigits rounded = *this;
    const std::string text =
        isStandard ? rounded.Standard(pattern[0], Tumbletile::TryParse<int>(pattern.substr(1)), culture, plainDigits)
                   : rounded.Picture(pattern, culture);
    // The sign is read after rounding, so -0.001 written with "F2" becomes "0.00" without a minus.
    return rounded._isNegative ? "-" + text : text;
}

void NumberDigits::Normalize()
{
    const std::size_t leadingZeros = _digits.find_first_not_of('0');
    _digits = Strings::Trim(_digits, "0");
    // Only leading zeros move the point. For zero the search found nothing, so its result must not
    // be used; the point becomes 0 and the sign is cleared.
    _point = _digits.empty() ? 0 : _point - static_cast<int>(leadingZeros);
    _isNegative = _isNegative && !_digits.empty();
}

void NumberDigits::RoundTo(int decimals)
{
    // The count of leading digits that survive. It is negative when the number is far below the
    // last kept place, and the result is then zero.
    const int kept = _point + decimals;
    if (kept >= static_cast<int>(_digits.size()))
    {
        return;
    }
    const bool roundsUp = kept >= 0 && _digits[kept] >= '5';
    _digits.resize(std::max(kept, 0));
    if (roundsUp)
    {
        // The leading zero takes the carry when all digits are nines.
        _digits = Strings::TrimEnd("0" + _digits, "9");
        // For 9.96 to one decimal, "99" is kept, "099" is trimmed to "0" and raised to "1", and
        // the point moves from 1 to 2, which is 10.
        ++_digits.back();
        ++_point;
    }
    Normalize();
}

std::string NumberDigits::Fixed(int decimals, bool grouped, const Culture& culture)
{
    // Must come before Whole, because a carry can add a digit: 999.996 becomes 1,000.00 when
    // grouped to two decimals.
    RoundTo(decimals);
    const std::string whole = Whole(1);
    int digitsLeft = static_cast<int>(whole.size());
    std::string text;
    for (char digit : whole)
    {
        text += digit;
        text += EndsGroup(--digitsLeft) && grouped ? culture.groupSeparator : "";
    }
    return decimals > 0 ? text + culture.decimalSeparator + Fraction(decimals) : text;
}

std::string NumberDigits::Scientific(int decimals, char letter, int exponentDigits, const Culture& culture)
{
    RoundTo(decimals + 1 - _point);
    // Taken after rounding, which may have raised it. 12345 with two decimals keeps "123" with the
    // point at 5, so the exponent is 4 and Fixed then writes 1.23.
    const int exponent = _digits.empty() ? 0 : std::exchange(_point, 1) - 1;
    return Fixed(decimals, false, culture) + letter + (exponent < 0 ? '-' : '+') +
           Strings::PadLeft(std::to_string(std::abs(exponent)), exponentDigits, '0');
}

std::string NumberDigits::Standard(char letter, std::optional<int> precision, const Culture& culture, int plainDigits)
{
    switch (std::toupper(letter))
    {
    case 'C':
        return culture.currencyPrefix + Fixed(precision.value_or(culture.currencyDigits), true, culture) +
               culture.currencySuffix;
    case 'D':
        if (Decimals() > 0)
        {
            break;
        }
        return Whole(std::max(precision.value_or(1), 1));
    case 'E':
        return Scientific(precision.value_or(6), letter, 3, culture);
    case 'F':
        return Fixed(precision.value_or(2), false, culture);
    case 'N':
        return Fixed(precision.value_or(2), true, culture);
    case 'P':
        // Zero keeps its point at 0, as Normalize leaves it.
        _point += _digits.empty() ? 0 : 2;
        return Fixed(precision.value_or(2), true, culture) + " %";
    case 'G':
    case 'R':
        // An empty precision compares below 0, so "G" and "G0" both skip the rounding and keep the
        // caller's `plainDigits`.
        if (precision > 0)
        {
            plainDigits = *precision;
            RoundTo(plainDigits - _point);
        }
        // 0.0001 has its point at -3 and is written plainly; 0.00001 has it at -4 and becomes
        // 1E-05.
        if (_point > plainDigits || _point < -3)
        {
            return Scientific(static_cast<int>(_digits.size()) - 1, 'E', 2, culture);
        }
        return Fixed(Decimals(), false, culture);
    }
    throw FormatException("Format specifier was invalid.");
}

std::string NumberDigits::Picture(std::string_view pattern, const Culture& culture)
{
    const NumberPicture picture = ReadPicture(pattern);
    // Scaled before rounding, so that "0.0%" turns 0.1234 into 12.3%.
    _point += _digits.empty() ? 0 : picture.shift;
    RoundTo(picture.maxDecimals);

    const std::string whole = Whole(picture.minWhole);
    const auto digits = static_cast<int>(whole.size());
    const auto placeholders = static_cast<int>(picture.beforeWhole.size());
    std::string text = placeholders > 0 ? picture.beforeWhole[0] : picture.beforePoint;
    // Places count down to 1 for the units. Surplus digits follow the first literal: 12345 in
    // "0-00" gives 123-45. Literals of places without a digit are still written.
    for (int place = std::max(digits, placeholders); place > 0; --place)
    {
        if (place < placeholders)
        {
            text += picture.beforeWhole[placeholders - place];
        }
        // A pattern of literal text alone writes no digits.
        if (place <= digits && (placeholders > 0 || picture.hasPoint))
        {
            text += whole[digits - place];
            text += picture.isGrouped && EndsGroup(place - 1) ? culture.groupSeparator : "";
        }
    }
    text += placeholders > 0 ? picture.beforePoint : "";
    if (const int decimals = std::max(Decimals(), picture.minDecimals); decimals > 0)
    {
        text += culture.decimalSeparator + Fraction(decimals);
    }
    return text + picture.suffix;
}

}
