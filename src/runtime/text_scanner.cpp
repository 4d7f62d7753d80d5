/*
 * Reads a text from front to back by shrinking a view of it, which does not own the characters. A
 * failed requirement sets a flag that is never cleared, and reading simply goes on, so values
 * returned after a failure mean nothing until Succeeded has been asked.
 */
#include "runtime/text_scanner.h"

#include "runtime/strings.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

bool TextScanner::AtDigit() const
{
    return !AtEnd() && _rest[0] >= '0' && _rest[0] <= '9';
}

void TextScanner::Require(bool condition)
{
    _hasFailed = _hasFailed || !condition;
}

bool TextScanner::Accept(std::string_view text)
{
    const auto next = _rest.substr(0, text.size());
    const bool isNext = Strings::EqualsIgnoreCase(next, text);
    _rest.remove_prefix(isNext ? next.size() : 0);
    return isNext;
}

void TextScanner::Expect(std::string_view text)
{
    Require(Accept(text));
}

std::optional<int> TextScanner::AcceptName(std::span<const std::string> names)
{
    // The first match wins, so a name that begins another one must come after it.
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        if (Accept(names[index]))
        {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

int TextScanner::Number(int minDigits, int maxDigits)
{
    int number = 0;
    int digits = 0;
    // Nine digits keep the result within an int: 999,999,999 at most.
    for (; digits < std::min(maxDigits, 9) && AtDigit(); ++digits)
    {
        number = number * 10 + (_rest[0] - '0');
        _rest.remove_prefix(1);
    }
    Require(digits >= minDigits);
    return number;
}

std::int64_t TextScanner::FractionTicks()
{
    Require(AtDigit());
    std::int64_t ticks = 0;
    // "25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After seven digits the weight is
    // 0, so further digits are consumed but add nothing.
    for (std::int64_t weight = TimeSpan::TicksPerSecond / 10; AtDigit(); weight /= 10)
    {
        ticks += Number(1, 1) * weight;
    }
    return ticks;
}

}
