/*
 * Translates between languages, their codes, their native names and the countries that speak them.
 * Everything rests on constant tables: the main one is indexed by the value of the language, and
 * two smaller ones cover wrong but accepted codes and the main language of a country. Lookups that
 * find nothing end in a fallback value and don't throw.
 */
#include "platform/localization/language.h"

#include "runtime/log.h"
#include "runtime/strings.h"

#include <algorithm>
#include <iterator>

namespace Tumbletile
{

namespace
{

struct LanguageRow
{
    std::string_view code;
    std::string_view nativeName;
};

// In the order of `Language`.
constexpr LanguageRow Rows[] = {
    {"af", "Afrikaans"},   {"ar", "العربية"},        {"eu", "Euskara"},
    {"be", "Беларуская"},  {"bg", "Български"},      {"ca", "Català"},
    {"zh", "中文"},        {"cs", "Čeština"},        {"da", "Dansk"},
    {"nl", "Nederlands"},  {"en", "English"},        {"et", "Eesti"},
    {"fo", "Føroyskt"},    {"fi", "Suomi"},          {"fr", "Français"},
    {"de", "Deutsch"},     {"el", "Ελληνικά"},       {"he", "עברית"},
    {"hu", "Magyar"},      {"is", "Íslenska"},       {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},    {"ja", "日本語"},         {"ko", "한국어"},
    {"lv", "Latviešu"},    {"lt", "Lietuvių"},       {"no", "Norsk"},
    {"pl", "Polski"},      {"pt", "Português"},      {"ro", "Română"},
    {"ru", "Русский"},     {"hr", "Српскохрватски"}, {"sk", "Slovenčina"},
    {"sl", "Slovenščina"}, {"es", "Español"},        {"sv", "Svenska"},
    {"th", "ไทย"},         {"tr", "Türkçe"},         {"uk", "Українська"},
    {"vi", "Tiếng Việt"},  {"zh-Hans", "简体中文"},  {"", "繁體中文"},
    {"hi", "हिन्दी"},       {"", "Unknown"},
};
// Catches a missing or extra row but not two swapped ones. The position is what counts: "en"
// stands at index 10, so that is the value English must have.
static_assert(std::size(Rows) == static_cast<std::size_t>(Language::Unknown) + 1);

// Used by both tables below: one tolerated code in the first, a list separated by spaces in the
// second.
struct LanguageCodes
{
    Language language;
    std::string_view codes;
};

constexpr LanguageCodes ToleratedCodes[] = {
    {Language::Spanish, "sp"},
    {Language::German, "gr"},
    {Language::Norwegian, "nb"},
    {Language::Portuguese, "pt-BR"},
};

// The codes must be lower case, because the lookup lowers its input. They are countries and not
// languages: "ar" leads to Spanish here but is Arabic in `Rows`, and "gr" is Greek here but German
// among the tolerated codes.
constexpr LanguageCodes Countries[] = {
    {Language::French, "be bf cf cg ci dj fr ga gn ht km lu mc mg ne rw sc sn td tg"},
    {Language::Spanish, "ar bo cl co cr cu do ec es gq gt hn mx ni pa pe py sv uy ve"},
    {Language::Portuguese, "ao br cv gw mz pt st tl"},
    {Language::German, "at ch de li"},
    {Language::Greek, "cy gr"},
    {Language::Italian, "it"},
    {Language::Turkish, "tr"},
    {Language::Indonesian, "id"},
};

LanguageRow RowOf(Language language)
{
    // A negative value becomes a huge index, so it too gets the substitute row without a code.
    const auto index = static_cast<std::size_t>(language);
    return index < std::size(Rows) ? Rows[index] : LanguageRow{"", LanguageName(language)};
}

}

std::vector<Language> LanguageTables::AllLanguages()
{
    // Includes `Unknown` and the other language without a code, so callers that need codes must
    // filter.
    std::vector<Language> languages;
    for (std::size_t index = 0; index < std::size(Rows); ++index)
        languages.push_back(static_cast<Language>(index));
    return languages;
}

bool LanguageTables::IsUnhandledLanguage(Language language)
{
    // Keep this in step with the rows that have no code. `GetSupportedLanguagesCodes` takes the
    // code of every other language without testing it.
    return language == Language::ChineseTraditional || language == Language::Unknown;
}

std::optional<std::string> LanguageTables::GetISOCountryCodeFromLanguage(Language language)
{
    if (const std::string_view code = RowOf(language).code; !code.empty())
        return std::string(code);
    Log::Warning(Format("No code found for language:{0}", LanguageName(language)));
    return std::nullopt;
}

Language LanguageTables::GetLanguageFromISOLanguageCode(std::string_view code)
{
    // The match is exact, including case. An empty code is refused even if a row matches, since it
    // names no language.
    const auto row = std::ranges::find(Rows, code, &LanguageRow::code);
    if (!code.empty() && row != std::end(Rows))
        return static_cast<Language>(row - Rows);

    // For example, "pt-BR" isn't in `Rows`, so it is found here and gives Portuguese, with a
    // warning that names "pt".
    const auto tolerated = std::ranges::find(ToleratedCodes, code, &LanguageCodes::codes);
    if (tolerated == std::end(ToleratedCodes))
    {
        Log::Warning(Format("No language found for ISO code:{0}", code));
        return Language::Unknown;
    }
    Log::Warning(Format("There is a folder named '{0}' which isn't the correct code for {1}. The correct code is '{2}'",
                        code, LanguageName(tolerated->language), RowOf(tolerated->language).code));
    return tolerated->language;
}

Language LanguageTables::GetLanguageFromISOCountryCode(std::string_view countryCode)
{
    const std::string country = Strings::ToLower(countryCode);
    for (const auto& [language, codes] : Countries)
    {
        // Splitting first makes sure that only whole codes match. "CH" becomes "ch" and gives
        // German.
        if (std::ranges::count(Strings::Split(codes, ' '), country) > 0)
            return language;
    }
    return Language::English;
}

std::string LanguageTables::GetLanguageNameInNativeLanguage(Language language)
{
    return std::string(RowOf(language).nativeName);
}

}
