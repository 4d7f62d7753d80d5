/*
 * Checks what the game learns from its surroundings at launch: command line options, the language
 * of the locale and the part of the window it draws in. Options are taken one after another from
 * the front of the word list, and a bad one throws UsageException. The language tests set the
 * environment variables themselves, and the viewport tests work on plain sizes.
 */
#include "engine/host/launch_options.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

namespace Tumbletile
{
namespace
{

LaunchOptions Read(const std::vector<std::string>& words)
{
    LaunchOptions options;
    // TakeOption takes the span by reference and must shorten it or throw, or this loop would not
    // end.
    for (std::span<const std::string> rest = words; !rest.empty();)
        options.TakeOption(rest);
    return options;
}

TEST(LaunchOptions, ReadsEachOption)
{
    const LaunchOptions options = Read({"--size", "600x800", "--data", "my saves", "--config", "ad", "--scene", "x"});
    EXPECT_EQ(options.scene, "x");
    EXPECT_EQ(options.size, (PixelSize{600, 800}));
    EXPECT_EQ(options.dataPath, "my saves");
    EXPECT_EQ(options.config, GameConfig::Ad);
}

TEST(LaunchOptions, RefusesWhatItCannotFollow)
{
    // Covers an unknown option, values that are absent or empty, and sizes with a missing, zero,
    // surplus or overflowing number.
    const std::vector<std::string> cases[] = {
        {"--fast"},
        {"--data"},
        {"--data", ""},
        {"--scene"},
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
    // The C locale yields English, yet below it does not count as naming a language, so the two
    // functions must be asked separately.
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), SystemLanguage::English);
    EXPECT_EQ(LanguageOfLocale("xx_YY"), SystemLanguage::Unknown);
    EXPECT_FALSE(LocaleNamesLanguage("C.UTF-8") || LocaleNamesLanguage("POSIX") || LocaleNamesLanguage(""));
    EXPECT_TRUE(LocaleNamesLanguage("en_US.UTF-8"));
}

TEST(SystemLanguage, ReadsTheVariablesInTheOrderOfDesktopPrograms)
{
    // A null pointer leaves the variable unset; an empty string sets it to nothing, which for
    // LANGUAGE comes to the same.
    struct Case
    {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        std::string expected;
    };
    // LC_ALL goes before LC_MESSAGES and that before LANG. LANGUAGE overrides them with the first
    // name in its list that is not empty, so ":it:es" gives "it", but only if the others name a
    // real language.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"},
        {nullptr, "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8"},
        {"pt_BR:es", "es_ES.UTF-8", nullptr, nullptr, "pt_BR"},
        {":it:es", nullptr, nullptr, "de_DE.UTF-8", "it"},
        // Under the C locale gettext ignores LANGUAGE, and so do we.
        {"pt_BR", "C.UTF-8", nullptr, nullptr, "C.UTF-8"},
        {"pt_BR", nullptr, nullptr, nullptr, ""},
        {"", nullptr, nullptr, "el_GR.UTF-8", "el_GR.UTF-8"},
    };
    for (const Case& example : cases)
    {
        for (const auto& [name, value] : {std::pair{"LANGUAGE", example.language},
                                          {"LC_ALL", example.all},
                                          {"LC_MESSAGES", example.messages},
                                          {"LANG", example.lang}})
            value ? setenv(name, value, 1) : unsetenv(name);
        EXPECT_EQ(LocaleOfEnvironment(), example.expected) << example.expected;
    }
}

TEST(Viewport, PutsBarsOnlyOutsideTheSupportedShapes)
{
    EXPECT_EQ(Viewport::Within({540, 960}), (Viewport{0, 0, {540, 960}}));
    // The widest shape is 3:4, so a height of 800 allows 600 and leaves 1000 for two bars of 500.
    EXPECT_EQ(Viewport::Within({1600, 800}), (Viewport{500, 0, {600, 800}}));
    // The tallest is 9:20: a width of 360 allows 800, with bars of 100 above and below.
    EXPECT_EQ(Viewport::Within({360, 1000}), (Viewport{0, 100, {360, 800}}));
}

TEST(Viewport, MapsWindowPixelsPastTheBars)
{
    // Window pixels count down from the top and screen points up from the bottom: 510 - 500 is 10,
    // and 800 - 20 is 780.
    EXPECT_EQ(Viewport::Within({1600, 800}).ToScreen({510, 20}), (Vector2{10, 780}));
    EXPECT_EQ(Viewport::Within({360, 1000}).ToScreen({10, 900}), (Vector2{10, 0}));
}

}
}
