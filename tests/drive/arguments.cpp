/*
 * Takes a script's line apart from the left: readers remove what they return from `_rest`, and
 * throw when nothing is left or a number does not parse. Numbers, counts and points are built on
 * Word, which is built on Rest. A caller reads in order, then calls End.
 */
#include "drive/arguments.h"

#include "drive/step_failed.h"
#include "engine/render/screen.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

namespace Tumbletile
{

Arguments::Arguments(std::string_view line) : _rest(Strings::Trim(line)) {}

std::string Arguments::Word()
{
    // Rest empties `_rest`, so a last word leaves nothing behind; otherwise the remainder is put
    // back. `"a b" 5` gives `a b` and leaves `5`.
    const std::string text = Rest();
    const bool quoted = text.starts_with('"');
    const std::size_t start = quoted ? 1 : 0;
    const std::size_t end = text.find_first_of(quoted ? "\"" : " \t", start);
    if (end == std::string::npos)
        return text;
    _rest = Strings::Trim(text.substr(end + 1));
    return text.substr(start, end - start);
}

double Arguments::Number()
{
    const std::string word = Word();
    const auto number = TryParse<double>(word);
    if (!number)
        throw StepFailed("'" + word + "' is not a number");
    return *number;
}

int Arguments::Count()
{
    const std::string word = Word();
    const auto count = TryParse<int>(word);
    if (!count || *count < 0)
        throw StepFailed("'" + word + "' is not a count");
    return *count;
}

Vector2 Arguments::Point()
{
    // Separate statements take x before y. On a screen 600 high, a y of 100 becomes 500.
    const auto x = static_cast<float>(Number());
    const auto y = static_cast<float>(Number());
    return {x, Screen::Size().y - y};
}

bool Arguments::IsPoint() const
{
    const auto words = Strings::SplitAny(_rest, " \t", Strings::SplitOptions::RemoveEmpty);
    return words.size() == 2 && TryParse<double>(words[0]) && TryParse<double>(words[1]);
}

std::string Arguments::Rest()
{
    if (IsEmpty())
        throw StepFailed("an argument is missing");
    return std::exchange(_rest, {});
}

std::string Arguments::Text()
{
    const std::string text = Rest();
    // The length check keeps a lone quote from counting as both ends.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

void Arguments::End() const
{
    if (!IsEmpty())
        throw StepFailed("'" + _rest + "' is one argument too many");
}

}
