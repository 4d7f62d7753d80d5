/*
 * Replaces named placeholders in a text, either one after another through Apply or a single
 * occurrence through Replace. L is Apply on a looked-up text.
 */
#include "platform/localization/localization_string_helper.h"

#include "foundation/utilities/string_extensions.h"
#include "platform/localization/localization_controller.h"
#include "runtime/strings.h"

namespace Tumbletile::LocalizationStringHelper
{

namespace
{

std::size_t FindIgnoreCase(std::string_view text, std::string_view part)
{
    // An empty part never matches. Adding to the left side avoids a subtraction that would wrap
    // around when the part is longer than the text.
    for (std::size_t at = 0; !part.empty() && at + part.size() <= text.size(); ++at)
    {
        if (Strings::EqualsIgnoreCase(text.substr(at, part.size()), part))
            return at;
    }
    return text.npos;
}

}

std::string L(std::string_view tag, const std::vector<Param>& replace)
{
    return Apply(LocalizationController::Get(tag), replace);
}

std::string Apply(std::string text, const std::vector<Param>& replace)
{
    // Each replacement works on the result of the one before, so order matters: with "{a}" to
    // "{b}" and then "{b}" to "x", the text "{a}" ends as "x".
    for (const Param& param : replace)
        text = ReplaceIgnoreCase(text, param.key, param.value);
    return text;
}

std::string ReplaceIgnoreCase(std::string_view original, std::string_view from, std::string_view to)
{
    return from.empty() ? std::string(original) : Tumbletile::ReplaceIgnoreCase(original, from, to);
}

std::string Replace(std::string source, std::string_view oldString, std::string_view newString, bool ignoreCase)
{
    const std::size_t at = ignoreCase ? FindIgnoreCase(source, oldString) : source.find(oldString);
    if (at != source.npos)
        source.replace(at, oldString.size(), newString);
    return source;
}

}
