/*
 * Checks, reads and prints versions of two to four numbers, in which -1 marks an absent build or
 * revision.
 */
#include "runtime/version.h"

#include "runtime/exception.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

namespace Tumbletile
{

Version::Version(int major, int minor, int build, int revision)
    : _major(major), _minor(minor), _build(build), _revision(revision)
{
    // A revision needs a build: (1, 2, -1, 4) throws, as it would otherwise print as "1.2.4".
    if (major < 0 || minor < 0 || build < -1 || revision < -1 || (build < 0 && revision >= 0))
    {
        throw ArgumentOutOfRangeException("The numbers of a version must not be negative.");
    }
}

std::optional<Version> Version::TryParse(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, '.'))
    {
        // A piece that is not a number becomes -1, which the minimum test below rejects together
        // with real negatives.
        numbers.push_back(Tumbletile::TryParse<int>(piece).value_or(-1));
    }
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
    {
        return std::nullopt;
    }
    // "1.2" ends as 1, 2, -1, -1, and ToString drops the -1s again.
    numbers.resize(4, -1);
    return Version(numbers[0], numbers[1], numbers[2], numbers[3]);
}

Version Version::Parse(std::string_view text)
{
    if (const auto version = TryParse(text))
    {
        return *version;
    }
    throw FormatException(Format("'{0}' is not a version.", text));
}

std::string Version::ToString() const
{
    std::vector<int> numbers = {_major, _minor, _build, _revision};
    std::erase(numbers, -1);
    return Join(".", numbers);
}

}
