/*
 * Turns command-line arguments and environment variables into the choices for one launch.
 * `TakeOption` handles one option at a time and moves the caller's span past it, so a caller can
 * loop until the span is empty. Wrong input leaves as a `UsageException`.
 */
#include "engine/host/launch_options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace Tumbletile
{
namespace
{

constexpr int ShortestSide = 100;
constexpr int LongestSide = 8192;

std::optional<int> ParseSide(std::string_view text)
{
    int side = 0;
    // `from_chars` reports overflow as an error and accepts no leading space or plus sign. The
    // test of `end` refuses trailing text, as in "800px".
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool sound = error == std::errc() && end == text.end() && side >= ShortestSide && side <= LongestSide;
    return sound ? std::optional(side) : std::nullopt;
}

PixelSize ParseSize(const std::string& text)
{
    // Splits at the first "x": "1080x1920" gives 1080 and 1920, while "800x600x2" leaves "600x2"
    // for the height and is refused.
    if (const std::size_t cross = text.find('x'); cross != std::string::npos)
    {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height)
            return {.width = *width, .height = *height};
    }
    throw UsageException("--size takes WxH, each from " + std::to_string(ShortestSide) + " to " +
                         std::to_string(LongestSide) + ", not '" + text + "'");
}

GameConfig ParseConfig(const std::string& text)
{
    if (text == "iap")
        return GameConfig::Iap;
    if (text == "ad")
        return GameConfig::Ad;
    throw UsageException("--config takes iap or ad, not '" + text + "'");
}

}

void LaunchOptions::TakeOption(std::span<const std::string>& arguments)
{
    // There must be at least one argument, since `front` of an empty span is undefined.
    const std::string& name = arguments.front();
    if (name == "--data")
        dataPath = TakeOptionValue(arguments);
    else if (name == "--size")
        size = ParseSize(TakeOptionValue(arguments));
    else if (name == "--config")
        config = ParseConfig(TakeOptionValue(arguments));
    else if (name == "--scene")
        scene = TakeOptionValue(arguments);
    else
        throw UsageException("unknown option '" + name + "' (try --help)");
}

std::string TakeOptionValue(std::span<const std::string>& arguments)
{
    // An empty value counts as missing, so an empty `--data` is an error and does not choose the
    // temporary folder.
    if (arguments.size() < 2 || arguments[1].empty())
        throw UsageException(arguments.front() + " needs a value");
    std::string value = arguments[1];
    arguments = arguments.subspan(2);
    return value;
}

std::string LocaleOfEnvironment()
{
    std::string locale;
    // The first variable that is set and not empty wins, so an empty LC_ALL lets LANG decide.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
        {
            locale = value;
            break;
        }
    }
    // LANGUAGE lists the player's languages in order of preference, and like gettext we heed it only when a locale
    // other than the plain C one is set.
    const char* languages = std::getenv("LANGUAGE");
    const bool plainLocale = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (languages != nullptr && !plainLocale)
    {
        std::string_view list = languages;
        // Empty entries are skipped: ":pt_BR:en" gives "pt_BR". A list of nothing but colons runs
        // out, and the locale found above is returned.
        while (!list.empty())
        {
            const std::size_t colon = list.find(':');
            const std::string_view first = list.substr(0, colon);
            if (!first.empty())
                return std::string(first);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return locale;
}

}
