/*
 * Writes a value by visiting its variant with one overload for each kind; lists and maps call
 * `Serialize` again for their parts, and members keep the order they have in the map.
 */
#include "foundation/core/json/lenient_json.h"

#include "runtime/strings.h"

#include <charconv>

namespace Tumbletile::Tarvella::Core::Json
{
namespace
{

/// With the short count of digits if that reads back as the same value, and else with the long one.
template <class Real>
std::string ExactText(Real value, int shortDigits, int longDigits)
{
    // These words are written without quotes. Of the three, the reader takes only "-Infinity" back
    // as a number.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";

    // The longest text has 24 characters: a sign, 17 digits, a point and an exponent such as
    // e-308.
    char buffer[32];
    const auto write = [&](int digits) {
        return std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits).ptr;
    };
    char* end = write(shortDigits);
    Real readBack = 0;
    std::from_chars(buffer, end, readBack);
    // 0.1 survives 15 digits and stays "0.1". The sum 0.1 + 0.2 would shrink to "0.3", which reads
    // back as another double, so it is written as "0.30000000000000004".
    if (readBack != value)
        end = write(longDigits);
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

struct Serializer
{
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    // `bool` is integral too, but its own overload is no template and is preferred, so it is not
    // written as 1 or 0.
    std::string operator()(std::integral auto value) const { return std::to_string(value); }
    std::string operator()(float value) const { return ExactText(value, 7, 9); }
    std::string operator()(double value) const { return ExactText(value, 15, 17); }

    std::string operator()(const std::string& text) const
    {
        // Matched by index, as a tab at 3 goes with `t` at 3. A slash is not among them and stays
        // as it is.
        constexpr std::u16string_view specials = u"\"\\\b\t\n\f\r";
        constexpr std::string_view letters = "\"\\btnfr";
        std::string quoted = "\"";
        // Goes by UTF-16 units, so a character beyond U+FFFF is written as two escapes, one for
        // each surrogate.
        for (const char16_t unit : Strings::ToUtf16(text))
        {
            if (const auto index = specials.find(unit); index != specials.npos)
                quoted += {'\\', letters[index]};
            else if (unit >= u' ' && unit <= u'~')
                quoted += static_cast<char>(unit);
            else
                quoted += "\\u" + ToText(static_cast<int>(unit), "x4");
        }
        return quoted + '"';
    }

    std::string operator()(const List& list) const
    {
        std::vector<std::string> items;
        for (const auto& item : list)
            items.push_back(Serialize(item));
        return "[" + Join(",", items) + "]";
    }

    std::string operator()(const Map& map) const
    {
        std::vector<std::string> members;
        for (const auto& [key, value] : map)
            members.push_back((*this)(key) + ":" + Serialize(value));
        return "{" + Join(",", members) + "}";
    }
};

}

std::string Serialize(const Value& value)
{
    return std::visit(Serializer(), static_cast<const Variant&>(value));
}

}
