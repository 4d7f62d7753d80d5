/*
 * Checks the shipped JSON texts under text/ against English, and against the keys that the C++
 * sources name. ReadTexts merges the files of one language into a single map, ProblemsOf compares
 * two such maps and returns its findings as sentences, and the tests turn those sentences into
 * failures. The comparison is first tried on small invented translations, so that an empty result
 * over the real files carries weight. The last test goes the other way: it scans the sources for
 * literal keys and looks them up in English.
 */
#include "engine/assets/asset_files.h"
#include "engine/assets/json_asset.h"
#include "platform/localization/localization_dictionary.h"
#include "platform/localization/localization_settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace Tumbletile
{

namespace
{

using Texts = std::map<std::string, std::string>;

// emplace keeps the text that came first and returns it, so a key repeated with the same text
// passes, while a differing one is reported and reading goes on with the first.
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

// Returns the first group of each match, so a pattern passed here needs a group. The set drops
// order and repetition: a translation may move {0} or use it twice and still count as equal.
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
    // The key has to be a plain literal right after the bracket or the equals sign, and a comma,
    // bracket or semicolon has to follow it. Localized("coins") gives coins, while a literal
    // joined with + gives nothing, since it is just a part of a key. The leading [\w:]+ also takes
    // names that go on after LocalizationKey.
    static const std::regex use(R"re(^[\w:]+(?:\(| =)\s*"([\w.-]+)"\s*[,);])re");
    std::set<std::string> keys;
    for (const std::string_view word :
         {"Localized(", "LocalizationController::Get(", "LocalizationKey", "ShowNotificationWithText("})
    {
        for (auto at = source.find(word); at != source.npos; at = source.find(word, at + 1))
        {
            // Adding 1 turns npos into 0, so a missing // or a missing line break compares as the
            // lowest position. With // at 10, the last line break at 5 and the word at 20, 11 > 6
            // makes it a comment; without any // before it, 0 is greater than nothing.
            const bool isComment = source.rfind("//", at) + 1 > source.rfind('\n', at) + 1;
            if (!isComment)
                keys.merge(Captures(source.substr(at, 200), use));
        }
    }
    return keys;
}

/// The rich-text tags of a text in order, or an empty optional when one is malformed or left open.
std::optional<std::vector<std::string>> TagsOf(const std::string& text)
{
    // The pattern is anchored at the < under test, so a < that does not begin a complete
    // lower-case tag makes the whole text malformed. "<sprite=coin {0}" fails here, as its > is
    // missing.
    static const std::regex tag(R"re(^<(/?)([a-z]+)(=[^<>]+)?>)re");
    std::vector<std::string> tags;
    std::vector<std::string> open;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1))
    {
        std::smatch match;
        const std::string rest = text.substr(at);
        if (!std::regex_search(rest, match, tag))
            return std::nullopt;
        tags.push_back(match[0]);
        const std::string name = match[2];
        // Opening tags go on a stack and a closing tag has to name the top one. In
        // "<u>x</link></u>" within a link, </link> meets u on top, and the text counts as broken.
        // A sprite has no closing tag and therefore stays off the stack.
        if (match[1].length() > 0)
        {
            if (open.empty() || open.back() != name)
                return std::nullopt;
            open.pop_back();
        }
        else if (name != "sprite")
            open.push_back(name);
    }
    if (!open.empty())
        return std::nullopt;
    // Nesting has been checked by now, so sorting loses nothing and lets a translation put its
    // tags elsewhere in the sentence. Values still count, since the whole tag with its =value was
    // stored.
    std::ranges::sort(tags);
    return tags;
}

/// What a translation gets wrong against the English texts: missing and extra keys, other placeholders, other or
/// broken rich-text tags, other references to texts.
std::vector<std::string> ProblemsOf(const Texts& english, const Texts& translation)
{
    // The number alone is captured, without the closing brace, so a format after it makes no
    // difference: {0} and {0:N0} both give 0.
    static const std::regex placeholder(R"(\{(\d+))");
    static const std::regex reference(R"(@@(.*?)@@)");
    std::vector<std::string> problems;
    for (const auto& [key, text] : english)
    {
        const auto found = translation.find(key);
        if (found == translation.end())
        {
            problems.push_back(key + " has no text");
            // A missing text is one problem; without this the code below would read through the
            // end iterator.
            continue;
        }
        const std::string& translated = found->second;
        if (Captures(text, placeholder) != Captures(translated, placeholder))
            problems.push_back(key + " has other placeholders");
        if (Captures(text, reference) != Captures(translated, reference))
            problems.push_back(key + " quotes other texts");
        // The translation's own tags are judged before the comparison, which is why comparing
        // English with itself can still find a broken tag in English.
        const auto tags = TagsOf(translated);
        if (!tags)
            problems.push_back(key + " has a broken tag");
        else if (tags != TagsOf(text))
            problems.push_back(key + " has other tags");
    }
    for (const auto& [key, text] : translation)
    {
        if (!english.contains(key))
            problems.push_back(key + " is not in English");
    }
    return problems;
}

/// The codes of the folders in text/.
std::set<std::string> LanguageFolders()
{
    // The code is the name of the folder that directly holds a file, so a folder without JSON
    // files does not turn up, and many files in one folder give one entry.
    std::set<std::string> codes;
    for (const std::string& file : AssetFiles::List("text", ".json"))
        codes.insert(std::filesystem::path(file).parent_path().filename().string());
    return codes;
}

TEST(ShippedTexts, TheCheckFindsWhatATranslationGetsWrong)
{
    const Texts english = {{"coins", "<sprite=coin> {0} coins"},
                           {"link", "Read the <link=\"{1}\"><u>terms</u></link>, {0}"},
                           {"name", "Play @@app_name@@"}};
    struct Case
    {
        Texts translation;
        std::vector<std::string> problems;
    };
    // The expected problems follow the order of the map, coins, link, name, with keys unknown to
    // English at the end. The first case moves the sprite behind the number and must still pass.
    const Case cases[] = {
        {{{"coins", "{0} <sprite=coin> pièces"},
          {"link", "Lis les <link=\"{1}\"><u>conditions</u></link>, {0}"},
          {"name", "Joue à @@app_name@@"}},
         {}},
        {{{"coins", "<sprite=coin> {0}"}, {"link", "<link=\"{1}\"><u>x</u></link> {0}"}}, {"name has no text"}},
        {{{"coins", "<sprite=coin> {0} {1}"},
          {"link", "<link=\"{1}\"><u>x</u></link>"},
          {"name", "@@app_name@@"},
          {"extra", "x"}},
         {"coins has other placeholders", "link has other placeholders", "extra is not in English"}},
        {{{"coins", "<sprite=coin {0}"}, {"link", "<link=\"{1}\"><u>x</link></u> {0}"}, {"name", "@@app_nom@@"}},
         {"coins has a broken tag", "link has a broken tag", "name quotes other texts"}},
        {{{"coins", "{0}"}, {"link", "<link=\"{1}\">x</link> {0}"}, {"name", "@@app_name@@ <b>"}},
         {"coins has other tags", "link has other tags", "name has a broken tag"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ProblemsOf(english, test.translation), test.problems);
}

TEST(ShippedTexts, EveryLanguageHasEveryTextOfEnglishAndIsOffered)
{
    const Texts english = ReadTexts("en");
    // Without this lower bound, an empty or unreadable folder would let the comparisons below pass
    // with nothing to compare.
    ASSERT_GT(english.size(), 100u);
    // Missing or extra keys cannot occur here; what this can find is a broken tag in the English
    // texts themselves.
    EXPECT_EQ(ProblemsOf(english, english), std::vector<std::string>());

    LocalizationSettings settings;
    Assets::LoadInto("config/localization.json", settings);
    // English is put in by hand, and the set absorbs it if the settings list it too. The equality
    // below works both ways: a folder that is not offered fails just as an offered language
    // without a folder does.
    std::set<std::string> offered = {"en"};
    for (const Language language : settings.supportedLanguages)
        offered.insert(LanguageTables::GetISOCountryCodeFromLanguage(language).value());
    EXPECT_EQ(LanguageFolders(), offered);

    for (const std::string& code : LanguageFolders())
    {
        for (const std::string& problem : ProblemsOf(english, ReadTexts(code)))
            ADD_FAILURE() << code << ": " << problem;
    }
}

TEST(ShippedTexts, EveryKeyInTheSourcesHasAText)
{
    const Texts english = ReadTexts("en");
    // canonical resolves links and dots first, so that parent_path gives the real parent folder,
    // where src lies beside the assets.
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
            // Counts a key once per file that uses it. The bound after the loop fails the test if
            // the scan stops recognising uses, which would otherwise look like success.
            ++uses;
            if (!english.contains(key))
                ADD_FAILURE() << key << " has no text, but is used in " << file.path().filename();
        }
    }
    EXPECT_GT(uses, 20);
}

}

}
