/*
 * Cuts a pattern into letter runs and literal pieces, which a formatter then writes in order, and
 * supplies the fraction digits for such a formatter.
 */
#include "runtime/time_pattern.h"

#include "runtime/exception.h"
#include "runtime/strings.h"
#include "runtime/time_span.h"

#include <algorithm>

namespace Tumbletile
{

std::vector<TimePatternPiece> SplitTimePattern(std::string_view pattern, std::string_view letters)
{
    std::vector<TimePatternPiece> pieces;
    for (std::size_t start = 0, end = 0; start < pattern.size(); start = end)
    {
        const char symbol = pattern[start];
        end = start + 1;
        if (letters.find(symbol) != letters.npos)
        {
            // With "hm" as letters, "hh:mm" gives h twice, a literal colon and m twice. The search
            // finds npos when the run reaches the end, hence the minimum.
            end = std::min(pattern.find_first_not_of(symbol, start), pattern.size());
            pieces.push_back({.letter = symbol, .count = static_cast<int>(end - start)});
        }
        else if (symbol == '\'' || symbol == '"')
        {
            const std::size_t closing = pattern.find(symbol, end);
            if (closing == pattern.npos)
            {
                throw FormatException(Format("A quote is not closed in the pattern {0}", pattern));
            }
            pieces.push_back({.literal = std::string(pattern.substr(end, closing - end))});
            end = closing + 1;
        }
        else if (symbol != '%')
        {
            // After a backslash, end++ picks the next character and also steps over it. A
            // backslash at the very end yields an empty literal. A percent sign adds no piece, so
            // "%h" equals "h".
            pieces.push_back({.literal = std::string(pattern.substr(symbol == '\\' ? end++ : start, 1))});
        }
    }
    return pieces;
}

std::string FractionOfSecond(std::int64_t ticks, int digits)
{
    if (digits > 7)
    {
        throw FormatException("A time has at most seven fraction digits.");
    }
    // Padding to seven places keeps leading zeros, and the cut truncates: 2,560,000 ticks with one
    // digit give "2". The remainder is taken before abs, so even the smallest int64 cannot
    // overflow.
    return ToText(std::abs(ticks % TimeSpan::TicksPerSecond), "D7").substr(0, digits);
}

}
