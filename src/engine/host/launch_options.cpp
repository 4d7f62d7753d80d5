#include "engine/host/launch_options.h"

#include <charconv>
#include <cstdlib>

namespace Tumbletile
{
namespace
{

constexpr int ShortestSide = 100;
constexpr int LongestSide = 8192;

std::optional<int> ParseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool sound = error == std::errc() && end == text.end() && side >= ShortestSide && side <= LongestSide;
    return sound ? std::optional(side) : std::nullopt;
}

PixelSize ParseSize(const std::string& text)
{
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
    if (arguments.size() < 2 || arguments[1].empty())
        throw UsageException(arguments.front() + " needs a value");
    std::string value = arguments[1];
    arguments = arguments.subspan(2);
    return value;
}

std::string LocaleOfEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* locale = std::getenv(variable);
        if (locale != nullptr && *locale != '\0')
            return locale;
    }
    return {};
}

}
