/*
 * Works on UTF-8 text held as plain bytes. Splitting, searching and trimming cut pieces straight
 * out of the bytes, while case mapping, case-insensitive comparison and counting go through a
 * UTF-16 ICU string. The functions build on one another: the splits share one loop, replacing is a
 * split and a join, and padding relies on the code point count. Malformed bytes are read as a
 * negative code point or decoded to U+FFFD.
 */
#include "runtime/strings.h"

#include "runtime/culture.h"
#include "runtime/exception.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace Tumbletile::Strings
{

namespace
{

constexpr char32_t Replacement = 0xFFFD;

/// Steps over one code point. Negative for a malformed sequence.
UChar32 ReadCodePoint(std::string_view text, std::size_t& position)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 codePoint = 0;
    // U8_NEXT moves the position on by at least one byte even for malformed input, so the loops
    // over it end. The position must be below the size.
    U8_NEXT(bytes, position, text.size(), codePoint);
    return codePoint;
}

icu::UnicodeString Decode(std::string_view text)
{
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

std::string Encode(const icu::UnicodeString& text)
{
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

template <class FindSeparator>
std::vector<std::string> SplitWith(std::string_view text, std::size_t separatorSize, SplitOptions options,
                                   FindSeparator find)
{
    std::vector<std::string> pieces;
    while (true)
    {
        // An empty separator would match at every position without moving on, so the whole text
        // becomes one piece.
        const std::size_t end = separatorSize == 0 ? text.npos : find(text);
        const auto raw = text.substr(0, end);
        std::string piece = options == SplitOptions::TrimAndRemoveEmpty ? Trim(raw) : std::string(raw);
        if (options == SplitOptions::None || !piece.empty())
        {
            pieces.push_back(std::move(piece));
        }
        // Leaves only after the last piece is handled: "a,b," gives "a", "b" and an empty piece,
        // which the other options drop.
        if (end == text.npos)
        {
            return pieces;
        }
        text.remove_prefix(end + separatorSize);
    }
}

std::string Padding(std::string_view text, int width, char padding)
{
    const int length = Length(text);
    // The width counts code points, not bytes: "é" at width 3 has length 1 and gets 2. A width at
    // or below the length gets none.
    return std::string(width > length ? width - length : 0, padding);
}

}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options)
{
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options)
{
    return SplitWith(text, separator.size(), options, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options)
{
    return SplitWith(text, 1, options, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Trim(std::string_view text)
{
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text)
{
    std::size_t start = 0;
    // The condition reads one code point ahead, and start follows only when that was white space.
    // For two spaces and "a", start stops at 2. A malformed sequence is not white space and ends
    // the trimming.
    for (std::size_t next = 0; next < text.size() && IsWhiteSpace(ReadCodePoint(text, next));)
    {
        start = next;
    }
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text)
{
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size();)
    {
        // Scans from the front and remembers the end of the last code point that is not white
        // space: "a b " gives 3.
        if (!IsWhiteSpace(ReadCodePoint(text, next)))
        {
            end = next;
        }
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters)
{
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    // When every character is trimmed the search gives npos, for which substr would throw; min
    // turns it into the size.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    const std::size_t last = text.find_last_not_of(characters);
    return std::string(text.substr(0, last == text.npos ? 0 : last + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // Matches are taken from the left and do not overlap: "aaa" with "aa" replaced by "b" splits
    // into an empty piece and "a", giving "ba".
    return Join(to, Split(text, from));
}

std::string Repeat(std::string_view text, int count)
{
    std::string result;
    for (int index = 0; index < count; ++index)
    {
        result += text;
    }
    return result;
}

std::string PadLeft(std::string_view text, int width, char padding)
{
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding)
{
    return std::string(text) + Padding(text, width, padding);
}

std::string ToLower(std::string_view text)
{
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text)
{
    // The root locale keeps the result the same whatever the system's language. The length can
    // change, as "ß" becomes "SS".
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    return Decode(left).caseCompare(Decode(right), U_FOLD_CASE_DEFAULT) == 0;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return Decode(text).foldCase().startsWith(Decode(prefix).foldCase());
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return Decode(text).foldCase().endsWith(Decode(suffix).foldCase());
}

int Length(std::string_view text)
{
    return Decode(text).countChar32();
}

int Utf16Length(std::string_view text)
{
    return Decode(text).length();
}

std::string Truncate(std::string_view text, int utf16Length)
{
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size() && utf16Length > 0;)
    {
        // A code point above U+FFFF takes two units. For "a" and an emoji at limit 2, the emoji
        // brings the rest to -1, so end stays after "a". A malformed sequence counts as one.
        utf16Length -= ReadCodePoint(text, next) > 0xFFFF ? 2 : 1;
        if (utf16Length >= 0)
        {
            end = next;
        }
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string_view> Graphemes(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    UText* utf8 = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    const std::unique_ptr<UText, decltype(&utext_close)> owned(utf8, &utext_close);
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Both calls above share this status, and ICU functions return at once when it already holds a
    // failure, so one check covers them.
    if (U_FAILURE(status))
    {
        throw InvalidOperationException(
            Format("Unicode's character breaks are not available: {0}", u_errorName(status)));
    }
    breaks->setText(utf8, status);
    std::vector<std::string_view> graphemes;
    // Over UTF-8 text the boundaries are byte offsets.
    for (int start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next())
    {
        // No bytes are copied, so those behind the text must outlive the result. Empty text gives
        // no graphemes.
        graphemes.push_back(text.substr(start, end - start));
    }
    return graphemes;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t next = 0; next < text.size();)
    {
        if (ReadCodePoint(text, next) < 0)
        {
            return false;
        }
    }
    return true;
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string result;
    for (std::size_t next = 0; next < text.size();)
    {
        const UChar32 codePoint = ReadCodePoint(text, next);
        result += codePoint < 0 ? Replacement : static_cast<char32_t>(codePoint);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text)
{
    const auto decoded = Decode(text);
    return std::u16string(decoded.getBuffer(), decoded.length());
}

std::string ToUtf8(std::u32string_view text)
{
    // char32_t and UChar32 are distinct types, so the values are copied rather than the pointer
    // reinterpreted.
    const std::vector<UChar32> codePoints(text.begin(), text.end());
    return Encode(icu::UnicodeString::fromUTF32(codePoints.data(), static_cast<int>(codePoints.size())));
}

std::string ToUtf8(std::u16string_view text)
{
    return Encode(icu::UnicodeString(text.data(), static_cast<int>(text.size())));
}

std::string ToUtf8(char32_t codePoint)
{
    return ToUtf8(std::u32string_view(&codePoint, 1));
}

bool IsLetter(char32_t codePoint)
{
    return u_isalpha(codePoint);
}

bool IsDigit(char32_t codePoint)
{
    return u_isdigit(codePoint);
}

bool IsWhiteSpace(char32_t codePoint)
{
    return u_isUWhiteSpace(codePoint);
}

}
