#include "engine/assets/asset_files.h"
#include "engine/assets/json_asset.h"
#include "platform/localization/localization_dictionary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace Tumbletile
{

namespace
{

using Texts = std::map<std::string, std::string>;

Texts ReadTexts(const std::string& code)
{
    Texts texts;
    for (const std::string& file : AssetFiles::List("text/" + code, ".json"))
    {
        for (const auto& [key, text] : Assets::Load<LocalizationDictionary::Texts>(file))
            EXPECT_EQ(texts.emplace(key, text).first->second, text) << file << " gives " << key << " a second text";
    }
    return texts;
}

std::set<std::string> Captures(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.insert((*match)[1]);
    return found;
}

/// Only the code from each word on is searched, since a pattern is slow over all sources.
std::set<std::string> KeysUsedIn(const std::string& source)
{
    static const std::regex use(R"re(^[\w:]+(?:\(| =)\s*"([\w.-]+)"\s*[,);])re");
    std::set<std::string> keys;
    for (const std::string_view word :
         {"Localized(", "LocalizationController::Get(", "LocalizationKey", "ShowNotificationWithText("})
    {
        for (auto at = source.find(word); at != source.npos; at = source.find(word, at + 1))
        {
            const bool isComment = source.rfind("//", at) + 1 > source.rfind('\n', at) + 1;
            if (!isComment)
                keys.merge(Captures(source.substr(at, 200), use));
        }
    }
    return keys;
}

TEST(ShippedTexts, BothLanguagesHaveTheSameKeysAndPlaceholders)
{
    const Texts english = ReadTexts("en");
    const Texts spanish = ReadTexts("es");
    const std::regex placeholder(R"(\{(\d+))");
    for (const auto& [key, text] : english)
    {
        if (!spanish.contains(key))
            ADD_FAILURE() << key << " has no Spanish text";
        else
            EXPECT_EQ(Captures(text, placeholder), Captures(spanish.at(key), placeholder)) << key;
    }
    for (const auto& [key, text] : spanish)
        EXPECT_TRUE(english.contains(key)) << key << " has no English text";
}

TEST(ShippedTexts, EveryKeyInTheSourcesHasAText)
{
    const Texts english = ReadTexts("en");
    const auto sources = std::filesystem::canonical(AssetFiles::Root()).parent_path() / "src";
    int uses = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources))
    {
        if (!file.is_regular_file())
            continue;
        std::ostringstream source;
        source << std::ifstream(file.path()).rdbuf();
        for (const std::string& key : KeysUsedIn(source.str()))
        {
            ++uses;
            if (!english.contains(key))
                ADD_FAILURE() << key << " has no text, but is used in " << file.path().filename();
        }
    }
    EXPECT_GT(uses, 20);
}

}

}
