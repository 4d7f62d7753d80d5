/*
 * Turns text into bools and numbers through one shared reader, whose error code TryParse reduces
 * to an empty result and Parse turns into one of two exceptions.
 */
#include "runtime/parse.h"

#include "runtime/exception.h"
#include "runtime/strings.h"

#include <charconv>
#include <cmath>

namespace Tumbletile
{

namespace
{

template <class T>
std::errc Read(std::string_view text, T& value)
{
    const std::string trimmed = Strings::Trim(text);
    if constexpr (std::is_same_v<T, bool>)
    {
        // Any text other than "true" sets false, so the next line still has to tell "false" from
        // malformed input.
        value = Strings::EqualsIgnoreCase(trimmed, "true");
        return value || Strings::EqualsIgnoreCase(trimmed, "false") ? std::errc() : std::errc::invalid_argument;
    }
    else
    {
        // `from_chars` takes no leading plus, so it is skipped here. In "+-5" it stays, which
        // makes the text malformed.
        const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
        const char* end = trimmed.data() + trimmed.size();
        const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
        // Text left over makes the input malformed even if its number is also too large: for an
        // unsigned char "300" is out of range, but "300x" is malformed. The finite test turns away
        // "inf" and "nan", which `from_chars` accepts.
        return stop == end && std::isfinite(value) ? error : std::errc::invalid_argument;
    }
}

}

template <class T>
std::optional<T> TryParse(std::string_view text)
{
    T value{};
    return Read(text, value) == std::errc() ? std::optional<T>(value) : std::nullopt;
}

template <class T>
T Parse(std::string_view text)
{
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc::result_out_of_range)
    {
        throw OverflowException("Value was either too large or too small.");
    }
    if (error != std::errc())
    {
        throw FormatException("Input string was not in a correct format.");
    }
    return value;
}

// The templates are defined in this source file, so a type must be listed below before other
// sources can link against it.
#define INSTANTIATE(T)                                                                                                 \
    template std::optional<T> TryParse<T>(std::string_view);                                                           \
    template T Parse<T>(std::string_view)

INSTANTIATE(bool);
INSTANTIATE(signed char);
INSTANTIATE(unsigned char);
INSTANTIATE(short);
INSTANTIATE(unsigned short);
INSTANTIATE(int);
INSTANTIATE(unsigned);
INSTANTIATE(long);
INSTANTIATE(unsigned long);
INSTANTIATE(long long);
INSTANTIATE(unsigned long long);
INSTANTIATE(float);
INSTANTIATE(double);

}
