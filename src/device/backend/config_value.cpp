/*
 * Converts the text of a remote value to a boolean or a number each time it is asked for.
 */
#include "device/backend/config_value.h"

#include "runtime/exception.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <algorithm>
#include <array>

namespace Tumbletile::Device
{

bool ConfigValue::BooleanValue() const
{
    constexpr std::array TrueWords = {"1", "true", "t", "yes", "y", "on"};
    // The empty text is listed here so that an unknown key reads as false instead of throwing.
    // Whole words are compared in any letter case: "Yes" is true, "2" throws.
    constexpr std::array FalseWords = {"", "0", "false", "f", "no", "n", "off"};
    const auto matches = [this](std::string_view word) { return Strings::EqualsIgnoreCase(text, word); };
    if (std::ranges::any_of(TrueWords, matches))
        return true;
    if (std::ranges::any_of(FalseWords, matches))
        return false;
    throw FormatException("The remote value '" + text + "' is not a boolean.");
}

std::int64_t ConfigValue::LongValue() const
{
    return text.empty() ? 0 : Parse<std::int64_t>(text);
}

double ConfigValue::DoubleValue() const
{
    return text.empty() ? 0 : Parse<double>(text);
}

}
