/*
 * Covers the lookup of texts, the choice of the language and the components that show localized
 * texts, pictures and dates. Most tests install a small set of texts in which English is complete,
 * Spanish has gaps and French is supported without any texts, so that the steps of the fallback
 * can be told apart. They then change the language and read the results from the controller or
 * from labels and images on a canvas. The last tests use the dictionary, the settings and the
 * string helpers on their own.
 */
#include "device/settings.h"
#include "engine/assets/assets.h"
#include "engine/host/application.h"
#include "engine/storage/prefs.h"
#include "kit/labels.h"
#include "platform/localization/localization_component.h"
#include "platform/localization/localization_controller.h"
#include "platform/localization/localization_date.h"
#include "platform/localization/localization_settings.h"
#include "platform/localization/localization_string_helper.h"
#include "platform/localization/localized_rich_text.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

namespace
{

using Texts = LocalizationController;

class LocalizationTest : public EngineTest
{
protected:
    // Sets the device's language and adds the settings as an asset, which is where the controller
    // finds them. A stored language choice has to be written before this call. "blank" is empty in
    // Spanish on purpose, and "bad" asks for a second argument that its lookup does not supply.
    static void Install(Language device = Language::English)
    {
        Application::SetFacts({.language = device});
        auto settings = std::make_shared<LocalizationSettings>();
        settings->supportAllLanguages = false;
        settings->supportedLanguages = {Language::Spanish, Language::French};
        settings->englishLanguageDictionary.AddJsonData(
            {{"level", "Level {0}"}, {"only", "Only"}, {"blank", "Text"}, {"play", "Play"}, {"bad", "{1}"}});
        settings->additionalLanguageDictionary.emplace_back(Language::Spanish)
            .AddJsonData({{"level", "Nivel {0}"}, {"blank", ""}, {"play", "Jugar"}});
        Assets::Add("Texts", settings);
    }

    Ui::Node canvas = Ui::Node::Canvas("Canvas");
};

TEST_F(LocalizationTest, LooksInTheLanguageThenInEnglishThenFallsBack)
{
    // Without settings the caller's own text is the answer.
    EXPECT_EQ(Texts::Get("play", "Before"), "Before");
    Install(Language::Spanish);
    const LogRecorder log;
    EXPECT_EQ(Texts::Get("level", "?", 7), "Nivel 7");
    EXPECT_EQ(Texts::Get("only"), "Only");
    // An empty translation is still a translation, so English is not consulted for it.
    EXPECT_EQ(Texts::Get("blank"), "");
    // The text "{1}" cannot be filled with a single argument. The fallback is then returned as
    // written, with its own {0} left unfilled.
    EXPECT_EQ(Texts::Get("bad", "Plain {0}", 7), "Plain {0}");
    EXPECT_EQ(Texts::Get("absent", "Fallback"), "Fallback");
    EXPECT_EQ(Texts::Get("absent"), "absent");
    // The key "absent" was looked up twice, with and without a fallback, yet a single message is
    // expected.
    EXPECT_EQ(log.Count("not found even in the fallback language"), 1);
    // The values stand in the order English, Spanish, French; French has no texts and so repeats
    // the English one.
    EXPECT_EQ(Texts::GetValueForEachLanguage("play").Values(), (std::vector<std::string>{"Play", "Jugar", "Play"}));
    EXPECT_EQ(Texts::GetValueForLanguage("only", Language::Spanish), "Only");
    // The search by text finds an English text although Spanish is the current language.
    EXPECT_EQ(Texts::TryGetKey("Play"), "play");
}

TEST_F(LocalizationTest, OnlyTheChoiceOfASupportedLanguageIsStored)
{
    Install(Language::German);
    // German is not supported here, so the device's language gives way to English, and choosing it
    // by hand stores nothing.
    EXPECT_EQ(Texts::CurrentLanguage(), Language::English);
    Texts::ChangeLanguage(Language::German);
    EXPECT_FALSE(Prefs::HasKey("LocalizationCurrentLanguage"));
    Texts::ChangeLanguage(Language::Spanish);
    EXPECT_EQ(Prefs::GetString("LocalizationCurrentLanguage"), "es");
    // English comes first although the settings do not list it.
    EXPECT_EQ(Texts::GetSupportedLanguagesCodes(), (std::vector<std::string>{"en", "es", "fr"}));
}

TEST_F(LocalizationTest, AStoredCodeWinsOverTheDeviceEvenWhenMisspelt)
{
    // "sp" is not the code that is stored for Spanish, which is "es", but it is understood. Had
    // the device's French been used, the lookup below would give the English "Play".
    Prefs::SetString("LocalizationCurrentLanguage", "sp");
    Install(Language::French);
    EXPECT_EQ(Texts::Get("play"), "Jugar");
    EXPECT_EQ(Texts::GetLanguageFromISOLanguageCode(""), Language::Unknown);
    EXPECT_EQ(Texts::GetLanguageFromISOCountryCode("MX"), Language::Spanish);
    // Country codes are accepted in lower case as well as in upper case.
    EXPECT_EQ(Texts::GetLanguageFromISOCountryCode("us"), Language::English);
}

TEST_F(LocalizationTest, ANewPlayerWithoutALanguageInTheLocaleGetsTheCountrysLanguage)
{
    struct Case
    {
        bool localeNamesLanguage;
        const char* country;
        Language expected;
    };
    Install();
    // The country counts only when the locale names no language. Mexico then gives Spanish, but
    // with a named language it stays English; Germany falls back to English because German is
    // unsupported.
    const Case cases[] = {
        {false, "MX", Language::Spanish}, {false, "be", Language::French}, {false, "de", Language::English},
        {false, "us", Language::English}, {true, "mx", Language::English},
    };
    for (const Case& test : cases)
    {
        Device::Settings::Set("country", test.country);
        Application::SetFacts({.language = Language::English, .localeNamesLanguage = test.localeNamesLanguage});
        EXPECT_EQ(Texts::GetDeviceSupportedSystemLanguage(), test.expected) << test.country;
    }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguage)
{
    Install();
    // Three ways to tie a label to a key: through the kit, by a component that is given its key
    // later, and by a component with a key that has no text.
    const Ref<Ui::Label> fromKit = Kit::Body(canvas, Localized("play", "?"));
    const Ref<Ui::Label> keyed = canvas.Label("");
    const Ref<Ui::Label> authored = canvas.Label("As built").With<LocalizationRichText>(LocalizationString{"absent"});
    keyed->Owner()->Add<LocalizedRichText>()->SetLocalizationKey("level", "?", {"3"});
    RunFrames();

    keyed->Owner()->SetActive(false);
    Texts::ChangeLanguage(Language::Spanish);
    EXPECT_EQ(fromKit->Text(), "Jugar");
    // An inactive label keeps its old text and catches up when it is activated, with the argument
    // 3 still in place.
    EXPECT_EQ(keyed->Text(), "Level 3");
    keyed->Owner()->SetActive(true);
    EXPECT_EQ(keyed->Text(), "Nivel 3");
    // A key without a text must not wipe out what the label was built with.
    EXPECT_EQ(authored->Text(), "As built");
}

TEST_F(LocalizationTest, APictureFallsBackToEnglishThenToTheFallbackThenToTheFirst)
{
    Install(Language::Spanish);
    const Sprite coin = Sprite::Load("icons/coin");
    const Sprite star = Sprite::Load("icons/star");
    const Ref<Ui::Image> image = canvas.Icon({}).With<LocalizedImage>(
        std::vector<LocalizedSprite>{{Language::French, coin}, {Language::English, star}});
    // There is no Spanish picture, so the English one is used even though the French one comes
    // first in the list.
    EXPECT_EQ(image->GetSprite(), star);
    const Ref<Ui::Image> hidden = canvas.Icon({}).With<LocalizationImage>(
        std::vector<LocalizedSprite>{{Language::French, coin}, {Language::English, star}});
    RunFrames();
    hidden->Owner()->SetActive(false);
    Texts::ChangeLanguage(Language::French);
    EXPECT_EQ(image->GetSprite(), coin);
    // Unlike the inactive label above, this image follows the language while it is switched off.
    EXPECT_EQ(hidden->GetSprite(), coin);
    // The language is French by now and neither it nor English has a picture, so the given
    // fallback wins over the first in the list. Without a fallback the first one is taken.
    EXPECT_EQ(GetSpriteForCurrentLanguage({{Language::Greek, coin}}, star), star);
    EXPECT_EQ(GetSpriteForCurrentLanguage({{Language::Greek, coin}}), coin);
}

TEST_F(LocalizationTest, WritesDatesFromTheShippedTexts)
{
    Application::SetFacts({.language = Language::Spanish});
    LocalizationSettings::Install();
    EXPECT_EQ(Texts::GetShortDateLocalization(), "04/03/2026");
    EXPECT_EQ(Texts::GetLongDateLocalization(), "4 de marzo de 2026");
    // Days are counted from 1 for Sunday, and a month beyond 12 gives an empty text instead of an
    // error.
    EXPECT_EQ(Texts::GetDayLocalization(1), "domingo");
    EXPECT_EQ(Texts::GetMonthLocalization(13), "");
    EXPECT_EQ(LocalizationDate::LocalizedLongDate(DateTime::Now()), "miércoles, 04 marzo, 2026");

    // Each language writes the day, the month and the year in its own order.
    const std::tuple<Language, std::string, std::string> dates[] = {
        {Language::English, "03/04/2026", "March 4, 2026"},         {Language::French, "04/03/2026", "4 mars 2026"},
        {Language::German, "04.03.2026", "4. März 2026"},           {Language::Greek, "04/03/2026", "4 Μαρτίου 2026"},
        {Language::Portuguese, "04/03/2026", "4 de março de 2026"}, {Language::Turkish, "04.03.2026", "4 Mart 2026"},
        {Language::Indonesian, "04/03/2026", "4 Maret 2026"},
    };
    for (const auto& [language, shortDate, longDate] : dates)
    {
        Texts::ChangeLanguage(language);
        EXPECT_EQ(Texts::GetShortDateLocalization(), shortDate) << LanguageName(language);
        EXPECT_EQ(Texts::GetLongDateLocalization(), longDate) << LanguageName(language);
    }
}

TEST(LocalizationDictionary, FillsInQuotationsOneLevelDeep)
{
    LocalizationDictionary english(Language::English);
    english.AddJsonData({{"name", "Sam"}});
    LocalizationDictionary texts(Language::French);
    texts.AddJsonData({{"A", "@@B@@ x"},
                       {"B", "@@C@@ y"},
                       {"C", "z"},
                       {"D", "@@name@@, @@name@@"},
                       {"E", "@@C@@ @@lost@@"},
                       {"F", "@@no\nkey@@C@@"}});
    // A receives B's text as it stood before being filled, so the @@C@@ inside it remains. In E
    // the unknown name keeps the whole text unchanged, even the part that could be filled. The
    // English dictionary supplies Sam, which the French texts lack.
    texts.FormatKeysReferencingAnotherKey(&english);
    EXPECT_EQ(texts.TryGetValue("A"), "@@C@@ y x");
    EXPECT_EQ(texts.TryGetValue("B"), "z y");
    EXPECT_EQ(texts.TryGetValue("D"), "Sam, Sam");
    EXPECT_EQ(texts.TryGetValue("E"), "@@C@@ @@lost@@");
    EXPECT_EQ(texts.TryGetValue("F"), "@@no\nkeyz") << "A reference lies on one line.";
    // Validation lists the keys that English has and these texts do not.
    EXPECT_EQ(texts.Validate(english), std::vector<std::string>{"name"});
}

TEST(LocalizationSettings, EnglishOnlyOutranksAllLanguages)
{
    struct Case
    {
        bool useOnlyEnglish;
        bool supportAllLanguages;
        std::vector<Language> supported;
        bool isFrenchSupported;
    };
    // French is refused in the first case though it is both listed and covered by the flag for all
    // languages, because English alone outranks them. English itself must be supported in each
    // case.
    for (const auto& [onlyEnglish, all, supported, isFrenchSupported] : {
             Case{true, true, {Language::French}, false},
             Case{false, true, {}, true},
             Case{false, false, {Language::Spanish}, false},
             Case{false, false, {Language::French}, true},
         })
    {
        LocalizationSettings settings;
        settings.useOnlyEnglish = onlyEnglish;
        settings.supportAllLanguages = all;
        settings.supportedLanguages = supported;
        EXPECT_EQ(settings.IsLanguageSupported(Language::French), isFrenchSupported) << onlyEnglish << all;
        EXPECT_TRUE(settings.IsLanguageSupported(Language::English));
    }
}

TEST(StringStringDictionary, IgnoresSavedArraysOfDifferentLengths)
{
    const std::string saved = R"({"m_keys":["b","a"],"m_values":["1","2"]})";
    auto map = FromJsonText<StringStringDictionary>(saved);
    // Three keys against one value do not match, so the map keeps its earlier content, including
    // the order b before a.
    ReadJson(Json::Parse(R"({"m_keys":["x","y","z"],"m_values":["1"]})"), map, JsonMode::Lenient);
    EXPECT_EQ(ToJsonText(map), saved);
}

TEST(LocalizationStringHelper, AppliesEverywhereButReplacesOnce)
{
    // The key matches in either case, and the inserted "[n]!" is not searched again, which would
    // never end. The empty key is passed over.
    EXPECT_EQ(LocalizationStringHelper::Apply("[N] and [n]", {{"[n]", "[n]!"}, {"", "x"}}), "[n]! and [n]!");
    // Replaces the first match only: with case ignored that is the leading "a", and the later "A"
    // and "a" stay.
    EXPECT_EQ(LocalizationStringHelper::Replace("a A a", "A", "b", true), "b A a");
}

}

}
