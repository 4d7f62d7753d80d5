#pragma once

#include "foundation/utilities/color_utilities.h"
#include "runtime/format.h"

#include <optional>

/// Rich text, and the value and time texts of the debug pages.
namespace Tumbletile::UiUtilities
{

using ColorUtilities::ColoredText;

std::string Bold(std::string_view text);
std::string Italic(std::string_view text);
std::string Underline(std::string_view text);
std::string SizedText(std::string_view text, int size);

/// 1 is the normal size.
std::string SizedText(std::string_view text, float share);
std::string Hyperlink(std::string_view text, std::string_view link);
std::string HyperlinkUnderlined(std::string_view text, std::string_view link);
std::string Percent(float share);

/// Spoils the markup of a text from outside, by turning its closing tags into opening ones.
std::string RemoveRichTags(std::string_view text);

/// Also collapses runs of blanks and of at signs, and drops a leading blank.
std::string ValidateText(std::string_view text);

/// Drops all blanks and line feeds, also inside strings.
std::string StripJson(std::string_view text);

/// Only the first occurrence.
std::string ReplaceFirst(std::string_view source, std::string_view oldString, std::string_view newString);

/// Bold: an absent or empty value yellow, a boolean blue or cyan, all else white.
std::string ToColoredString(bool value);
std::string ToColoredString(std::string_view value);
std::string ToColoredString(std::nullopt_t);

template <class T>
std::string ToColoredString(const T& value)
{
    if constexpr (requires { value.has_value(); })
        return value ? ToColoredString(*value) : ToColoredString(std::nullopt);
    else
        return ToColoredString(std::string_view(ToText(value)));
}

// These add the line "name: value" to `text`.

std::string& AppendLine(std::string& text, std::string_view name, std::string_view coloredValue);
std::string& AppendBoolStatus(std::string& text, std::string_view name, bool value);
std::string& AppendNonEmptyStr(std::string& text, std::string_view name, const std::optional<std::string>& value);
std::string& AppendDate(std::string& text, std::string_view name, std::int64_t packedDate);

template <class T>
std::string& AppendValue(std::string& text, std::string_view name, const T& value)
{
    return AppendLine(text, name, ToColoredString(value));
}

/// "mm:ss", after the hours if there are any. Whole days are not shown, and a negative time is "0".
std::string SecondsToString(std::int64_t seconds, std::string_view format = "00");

/// Rounds up.
std::string SecondsToStringFloat(float seconds, std::string_view format = "00");

/// With the milliseconds, in four digits.
std::string SecondsToFormat(float seconds);

}
