#include "engine/host/launch_options.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

LaunchOptions Read(const std::vector<std::string>& words)
{
    LaunchOptions options;
    for (std::span<const std::string> rest = words; !rest.empty();)
        options.TakeOption(rest);
    return options;
}

TEST(LaunchOptions, ReadsEachOption)
{
    const LaunchOptions options = Read({"--size", "600x800", "--data", "my saves", "--config", "ad"});
    EXPECT_EQ(options.size, (PixelSize{600, 800}));
    EXPECT_EQ(options.dataPath, "my saves");
    EXPECT_EQ(options.config, GameConfig::Ad);
}

TEST(LaunchOptions, RefusesWhatItCannotFollow)
{
    const std::vector<std::string> cases[] = {
        {"--fast"},
        {"--data"},
        {"--data", ""},
        {"--config", "free"},
        {"--size", "600"},
        {"--size", "600x"},
        {"--size", "0x800"},
        {"--size", "600x800x2"},
        {"--size", "600x99999999999"},
    };
    for (const auto& words : cases)
        EXPECT_THROW(Read(words), UsageException) << words.back();
}

TEST(SystemLanguage, FollowsTheLocale)
{
    EXPECT_EQ(LanguageOfLocale("es_MX.UTF-8"), SystemLanguage::Spanish);
    EXPECT_EQ(LanguageOfLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), SystemLanguage::English);
    EXPECT_EQ(LanguageOfLocale("xx_YY"), SystemLanguage::Unknown);
}

TEST(Viewport, PutsBarsOnlyOutsideTheSupportedShapes)
{
    EXPECT_EQ(Viewport::Within({540, 960}), (Viewport{0, 0, {540, 960}}));
    EXPECT_EQ(Viewport::Within({1600, 800}), (Viewport{500, 0, {600, 800}}));
    EXPECT_EQ(Viewport::Within({360, 1000}), (Viewport{0, 100, {360, 800}}));
}

TEST(Viewport, MapsWindowPixelsPastTheBars)
{
    EXPECT_EQ(Viewport::Within({1600, 800}).ToScreen({510, 20}), (Vector2{10, 780}));
    EXPECT_EQ(Viewport::Within({360, 1000}).ToScreen({10, 900}), (Vector2{10, 0}));
}

}
}
