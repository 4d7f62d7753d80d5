/*
 * Expands patterns with numbered placeholders and writes the numbers among their arguments.
 * FormatList copies plain characters, and for each placeholder reads its parts, lets the argument
 * write itself, then pads the result. Decimal numbers first become plain text, from which
 * NumberDigits applies the pattern; hexadecimal is written here directly.
 */
#include "runtime/format.h"

#include "runtime/culture.h"
#include "runtime/exception.h"
#include "runtime/number_digits.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <fmt/core.h>

#include <cmath>

namespace Tumbletile
{

namespace
{

constexpr int MaxWidth = 1'000'000;

[[noreturn]] void ThrowMalformed(std::string_view pattern)
{
    throw FormatException("Input string was not in a correct format: " + std::string(pattern));
}

/// What stands between two braces: "index[,width][:pattern]".
struct Placeholder
{
    std::size_t index;
    int width;
    std::string_view pattern;
};

std::optional<Placeholder> ReadPlaceholder(std::string_view text)
{
    // The colon is found first, so that a comma after it stays in the pattern: "0,-8:#,0" gives
    // index 0, width -8 and pattern "#,0".
    const std::size_t colon = text.find(':');
    const auto head = text.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = TryParse<std::size_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : TryParse<int>(head.substr(comma + 1));
    // A width that is left out counts as 0, while one that cannot be read refuses the whole
    // placeholder.
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth || Strings::Contains(text, "{"))
    {
        return std::nullopt;
    }
    return Placeholder{*index, *width, colon == text.npos ? "" : text.substr(colon + 1)};
}

std::string Align(std::string text, int width)
{
    if (width == 0)
    {
        return text;
    }
    return width > 0 ? Strings::PadLeft(text, width) : Strings::PadRight(text, -width);
}

}

std::string FormatArgument::WriteInteger(std::uint64_t bits, bool isSigned, int size, std::string_view pattern,
                                         const Culture& culture)
{
    if (pattern.starts_with('x') || pattern.starts_with('X'))
    {
        // "x" alone asks for no padding and "x2" for two digits. Where the rest is no number up to
        // 255, the pattern falls through to NumberDigits.
        if (const auto width = pattern.size() == 1 ? 0 : TryParse<std::uint8_t>(pattern.substr(1)))
        {
            // A negative value arrives sign-extended to 64 bits, so the mask keeps only the type's
            // own bytes: for a one-byte -1 the shift is 56, leaving "ff" rather than sixteen
            // digits.
            const std::uint64_t ownBits = bits & (~std::uint64_t{0} >> (64 - 8 * size));
            const std::string hex = pattern[0] == 'x' ? fmt::format("{:x}", ownBits) : fmt::format("{:X}", ownBits);
            return Strings::PadLeft(hex, *width, '0');
        }
    }
    const std::string plain = isSigned ? std::to_string(static_cast<std::int64_t>(bits)) : std::to_string(bits);
    return pattern.empty() ? plain : NumberDigits::TryParse(plain)->ToString(pattern, culture, 20);
}

std::string FormatArgument::WriteReal(double value, bool isSingle, std::string_view pattern, const Culture& culture)
{
    // NaN and the infinities have no digits, so they must return before the parse below, whose
    // result is used unchecked. They ignore the pattern.
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // The cast back to float gives the shortest text for that type: 0.1f is "0.1", where its
    // double value would show many more digits.
    const std::string shortest = isSingle ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
    return NumberDigits::TryParse(shortest)->ToString(pattern, culture, isSingle ? 7 : 15);
}

std::string FormatList(std::string_view pattern, const FormatArgument* arguments, std::size_t count,
                       const Culture* culture)
{
    std::string text;
    for (std::size_t position = 0; position < pattern.size(); ++position)
    {
        const auto rest = pattern.substr(position);
        const bool isDoubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (isDoubled || (rest[0] != '{' && rest[0] != '}'))
        {
            text += rest[0];
            position += isDoubled ? 1 : 0;
            continue;
        }
        const std::size_t end = rest.find('}');
        // An end of 0 is a lone closing brace, and npos an opening brace never closed. For
        // "{0:00}" the end is 5 and the text read is "0:00".
        const auto placeholder = end == 0 || end == rest.npos ? std::nullopt : ReadPlaceholder(rest.substr(1, end - 1));
        if (!placeholder || placeholder->index >= count)
        {
            ThrowMalformed(pattern);
        }
        const FormatArgument& argument = arguments[placeholder->index];
        text += Align(argument.ToString(placeholder->pattern, culture ? *culture : Culture::Invariant()),
                      placeholder->width);
        // Moves to the closing brace; the loop's own increment then steps past it.
        position += end;
    }
    return text;
}

std::string ToText(FormatArgument value, std::string_view pattern)
{
    return value.ToString(pattern, Culture::Invariant());
}

std::string ToText(FormatArgument value, std::string_view pattern, const Culture& culture)
{
    return value.ToString(pattern, culture);
}

}
