/*
 * Builds rich text and readable value and time texts, mainly by wrapping one string in another.
 * The tag helpers nest: `HyperlinkUnderlined` puts underlined text into a link, and the coloured
 * values are made bold. The functions that append write into the caller's string through
 * `AppendLine` and return that same string. The time functions reduce their input to whole seconds
 * and leave the layout to `SecondsToString`.
 */
#include "foundation/utilities/ui_utilities.h"

#include "engine/math/scalar.h"
#include "foundation/utilities/string_extensions.h"
#include "runtime/culture.h"
#include "runtime/date_time.h"
#include "runtime/rounding.h"

namespace Tumbletile::UiUtilities
{

using namespace ColorUtilities;

std::string Bold(std::string_view text)
{
    return Format("<b>{0}</b>", text);
}

std::string Italic(std::string_view text)
{
    return Format("<i>{0}</i>", text);
}

std::string Underline(std::string_view text)
{
    return Format("<u>{0}</u>", text);
}

std::string SizedText(std::string_view text, int size)
{
    return Format("<size={0}>{1}</size>", size, text);
}

std::string SizedText(std::string_view text, float share)
{
    return Format("<size={0}>{1}</size>", Percent(share), text);
}

std::string Hyperlink(std::string_view text, std::string_view link)
{
    return Format("<link={0}>{1}</link>", link, text);
}

std::string HyperlinkUnderlined(std::string_view text, std::string_view link)
{
    // Adds the quotes around the link, which `Hyperlink` writes as it gets it.
    return Hyperlink(Underline(text), Format("\"{0}\"", link));
}

std::string Percent(float share)
{
    return ToText(Math::RoundToInt(share * 100)) + "%";
}

std::string RemoveRichTags(std::string_view text)
{
    std::string result(text);
    for (const std::string tag : {"material", "color", "size", "i", "b"})
        result = ReplaceIgnoreCase(result, "</" + tag + ">", "<" + tag + ">");
    // A quad tag stands alone, with no closing tag to turn round, so it loses its opening bracket
    // instead.
    return ReplaceIgnoreCase(result, "<quad", "quad");
}

std::string ValidateText(std::string_view text)
{
    const std::string result = PopSymbols(PopSymbols(RemoveRichTags(text), ' '), '@');
    // Runs of blanks are collapsed by now, so at most one can lead and dropping one character is
    // enough.
    return result.starts_with(' ') ? result.substr(1) : result;
}

std::string StripJson(std::string_view text)
{
    std::string result(text);
    std::erase_if(result, [](char character) { return character == ' ' || character == '\n'; });
    return result;
}

std::string ReplaceFirst(std::string_view source, std::string_view oldString, std::string_view newString)
{
    std::string result(source);
    const std::size_t position = source.find(oldString);
    // An empty `oldString` is found at position 0, so `newString` is then put in front.
    return position == source.npos ? result : result.replace(position, oldString.size(), newString);
}

std::string ToColoredString(bool value)
{
    return Bold(value ? ToBlue("True") : ToCyan("False"));
}

std::string ToColoredString(std::string_view value)
{
    return Bold(value.empty() ? ToYellow("Empty") : ToWhite(value));
}

std::string ToColoredString(std::nullopt_t)
{
    return Bold(ToYellow("NULL"));
}

std::string& AppendLine(std::string& text, std::string_view name, std::string_view coloredValue)
{
    return text += Format("{0}: {1}\n", name, coloredValue);
}

std::string& AppendBoolStatus(std::string& text, std::string_view name, bool value)
{
    return AppendLine(text, name, Bold(value ? ToGreen("True") : ToRed("False")));
}

std::string& AppendNonEmptyStr(std::string& text, std::string_view name, const std::optional<std::string>& value)
{
    if (value && !value->empty())
        return AppendValue(text, name, *value);
    // Red tells the two cases apart by word: "EMPTY" for a value that is present but has no text,
    // "NULL" for an absent one.
    return AppendLine(text, name, Bold(ToRed(value ? "EMPTY" : "NULL")));
}

std::string& AppendDate(std::string& text, std::string_view name, std::int64_t packedDate)
{
    // The text follows the current culture, so the same date can read differently from one device
    // to another.
    return AppendValue(text, name, DateTime::FromBinary(packedDate).ToString("G", Culture::Current()));
}

std::string SecondsToString(std::int64_t seconds, std::string_view format)
{
    if (seconds < 0)
        return "0";
    // The remainder drops whole days: 90061 seconds, which is a day, an hour, a minute and a
    // second, read "01:01:01".
    const std::int64_t hours = seconds / 3600 % 24;
    // This goes by the hours left after the days are dropped, so exactly one day reads "00:00".
    const std::string opening = hours == 0 ? "" : ToText(hours, format) + ":";
    return opening + ToText(seconds / 60 % 60, format) + ":" + ToText(seconds % 60, format);
}

std::string SecondsToStringFloat(float seconds, std::string_view format)
{
    // 59.2 seconds read "01:00". A time of -0.5 rounds up to zero and reads "00:00", not "0".
    return SecondsToString(TruncateToInt64(std::ceil(seconds)), format);
}

std::string SecondsToFormat(float seconds)
{
    // Tested before rounding, because -0.0001 seconds would become 0 milliseconds and slip past
    // the same test in `SecondsToString`.
    if (seconds < 0)
        return "0";
    // Rounding once, before the split, lets a carry reach the seconds: 59.9996 becomes 60000
    // milliseconds and reads "01:00:0000".
    const std::int64_t milliseconds = TruncateToInt64(RoundHalfAwayFromZero(seconds * 1000.0));
    return SecondsToString(milliseconds / 1000) + ":" + ToText(milliseconds % 1000, "0000");
}

}
