/*
 * Maps POSIX locale names to `SystemLanguage`, and languages to their names, by searching one
 * constant table. A locale is cut down to language and region and looked up whole, then by its
 * language alone, so that a region with an entry of its own wins over the general one. A language
 * that the table lacks comes out as `Unknown`.
 */
#include "engine/host/system_language.h"

#include <algorithm>
#include <array>

namespace Tumbletile
{
namespace
{

struct LanguageEntry
{
    SystemLanguage language;
    std::string_view name;
    // Slots that an entry leaves out are empty views, which `FindByLocale` must not match.
    std::array<std::string_view, 3> locales;
};

// Locales are compared whole, so "zh" and "zh_CN" do not clash, and the order of the rows does not
// matter while no locale stands in two of them.
constexpr LanguageEntry Languages[] = {
    {SystemLanguage::Afrikaans, "Afrikaans", {"af"}},
    {SystemLanguage::Arabic, "Arabic", {"ar"}},
    {SystemLanguage::Basque, "Basque", {"eu"}},
    {SystemLanguage::Belarusian, "Belarusian", {"be"}},
    {SystemLanguage::Bulgarian, "Bulgarian", {"bg"}},
    {SystemLanguage::Catalan, "Catalan", {"ca"}},
    {SystemLanguage::Chinese, "Chinese", {"zh"}},
    {SystemLanguage::Czech, "Czech", {"cs"}},
    {SystemLanguage::Danish, "Danish", {"da"}},
    {SystemLanguage::Dutch, "Dutch", {"nl"}},
    {SystemLanguage::English, "English", {"en"}},
    {SystemLanguage::Estonian, "Estonian", {"et"}},
    {SystemLanguage::Faroese, "Faroese", {"fo"}},
    {SystemLanguage::Finnish, "Finnish", {"fi"}},
    {SystemLanguage::French, "French", {"fr"}},
    {SystemLanguage::German, "German", {"de"}},
    {SystemLanguage::Greek, "Greek", {"el"}},
    {SystemLanguage::Hebrew, "Hebrew", {"he"}},
    {SystemLanguage::Hungarian, "Hungarian", {"hu"}},
    {SystemLanguage::Icelandic, "Icelandic", {"is"}},
    {SystemLanguage::Indonesian, "Indonesian", {"id"}},
    {SystemLanguage::Italian, "Italian", {"it"}},
    {SystemLanguage::Japanese, "Japanese", {"ja"}},
    {SystemLanguage::Korean, "Korean", {"ko"}},
    {SystemLanguage::Latvian, "Latvian", {"lv"}},
    {SystemLanguage::Lithuanian, "Lithuanian", {"lt"}},
    {SystemLanguage::Norwegian, "Norwegian", {"no", "nb", "nn"}},
    {SystemLanguage::Polish, "Polish", {"pl"}},
    {SystemLanguage::Portuguese, "Portuguese", {"pt"}},
    {SystemLanguage::Romanian, "Romanian", {"ro"}},
    {SystemLanguage::Russian, "Russian", {"ru"}},
    {SystemLanguage::SerboCroatian, "SerboCroatian", {"sr", "hr", "bs"}},
    {SystemLanguage::Slovak, "Slovak", {"sk"}},
    {SystemLanguage::Slovenian, "Slovenian", {"sl"}},
    {SystemLanguage::Spanish, "Spanish", {"es"}},
    {SystemLanguage::Swedish, "Swedish", {"sv"}},
    {SystemLanguage::Thai, "Thai", {"th"}},
    {SystemLanguage::Turkish, "Turkish", {"tr"}},
    {SystemLanguage::Ukrainian, "Ukrainian", {"uk"}},
    {SystemLanguage::Vietnamese, "Vietnamese", {"vi"}},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", {"zh_CN", "zh_SG"}},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", {"zh_TW", "zh_HK"}},
    {SystemLanguage::Hindi, "Hindi", {"hi"}},
};

const LanguageEntry* FindByLocale(std::string_view locale)
{
    for (const LanguageEntry& entry : Languages)
    {
        // Without the check for an empty locale, "" would match the unused slots of the first row,
        // Afrikaans.
        if (!locale.empty() && std::ranges::find(entry.locales, locale) != entry.locales.end())
        {
            return &entry;
        }
    }
    return nullptr;
}

}

std::string_view LanguageName(SystemLanguage language)
{
    const auto* entry = std::ranges::find(Languages, language, &LanguageEntry::language);
    return entry != std::end(Languages) ? entry->name : "Unknown";
}

bool LocaleNamesLanguage(std::string_view locale)
{
    // Drops encoding and modifier: "pt_BR.UTF-8" gives "pt_BR", and "C.UTF-8" gives "C". With
    // neither sign present, find_first_of returns npos and the whole name stays.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    return !withRegion.empty() && withRegion != "C" && withRegion != "POSIX";
}

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    if (!LocaleNamesLanguage(locale))
    {
        return SystemLanguage::English;
    }

    // The region has to be tried first: "zh_TW" is ChineseTraditional here, while the language
    // alone would make it Chinese.
    const LanguageEntry* entry = FindByLocale(withRegion);
    if (entry == nullptr)
    {
        // "pt_BR" has no row, so "pt" finds Portuguese. A name without "_" is merely looked up a
        // second time, with the same result.
        entry = FindByLocale(withRegion.substr(0, withRegion.find('_')));
    }
    return entry != nullptr ? entry->language : SystemLanguage::Unknown;
}

}
