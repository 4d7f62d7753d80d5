#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// One piece of a pattern for dates or durations: a run of one letter, or literal text.
struct TimePatternPiece
{
    /// 0 for literal text.
    char letter = 0;
    int count = 0;
    std::string literal = {};
};

/// Splits a pattern at the given letters. Quotes and backslashes make letters literal. Throws FormatException.
std::vector<TimePatternPiece> SplitTimePattern(std::string_view pattern, std::string_view letters);

/// The first digits of the fraction of a second in `ticks`. Throws FormatException for more than seven.
std::string FractionOfSecond(std::int64_t ticks, int digits);

}
