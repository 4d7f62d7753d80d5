#pragma once

#include "platform/localization/language.h"
#include "runtime/event.h"
#include "runtime/format.h"
#include "runtime/ordered_map.h"

#include <span>

namespace Tumbletile
{

class LocalizationDictionary;
class LocalizationSettings;

/// The game's one text service. Before the settings are installed it answers with keys and fallbacks.
class LocalizationController : public LanguageTables
{
public:
    static constexpr std::string_view ProductNameKey = "app_name";
    static constexpr std::string_view AppDisplayNameKey = "app_display_name";

    /// Raised after every applied language.
    static Event<>& OnLocalizationUpdateEvent();

    // Lookup: in the current language, and then in English.

    /// The key itself, and a line in the log, when there is no text.
    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, std::string_view fallbackValue);

    /// `Get("level", "Level {0}", 7)`. A text that cannot be formatted gives the fallback as it is.
    template <class First, class... Rest>
    static std::string Get(std::string_view key, std::string_view fallbackValue, const First& first,
                           const Rest&... rest)
    {
        const FormatArgument parameters[] = {first, rest...};
        return GetFormatted(key, fallbackValue, parameters);
    }

    static std::string Get(std::string_view key, std::string_view fallbackValue,
                           const std::vector<std::string>& parameters);

    template <NamedEnum E>
    static std::string Get(E value)
    {
        return Get(EnumName(value));
    }

    static std::optional<std::string> GetValueFromDictionary(std::string_view key);
    static std::string GetValueForLanguage(std::string_view key, Language language);
    static OrderedMap<Language, std::string> GetValueForEachLanguage(std::string_view key);

    /// The first key with this English text.
    static std::optional<std::string> TryGetKey(std::string_view value);

    // The choice of language

    static void SetSettings(Ref<LocalizationSettings> settings);
    /// Empty until they are installed.
    static Ref<LocalizationSettings> Settings();

    /// Applies the language that the player chose last, or else the device's.
    static void Initialize();

    static Language CurrentLanguage();
    static const LocalizationDictionary* CurrentLanguageDictionary();
    static const LocalizationDictionary* FallbackLanguageDictionary();

    /// These two ignore a language that is not supported.
    static void ChangeLanguage(Language language);
    static void ChangeLanguageWithoutSave(Language language);

    /// English comes first.
    static std::vector<Language> GetSupportedLanguages();
    static std::vector<std::string> GetSupportedLanguagesCodes();
    static Language GetDeviceSupportedSystemLanguage();

    // Names and dates

    /// Always in English.
    static std::string ProductName();
    static std::string AppDisplayName();

    /// Today's date.
    static std::string GetShortDateLocalization();
    static std::string GetLongDateLocalization();

    /// Months run from 1 to 12 and days from 1, Sunday, to 7. Any other number gives the empty text.
    static std::string GetMonthLocalization(int month);
    static std::string GetShortMonthLocalization(int month);
    static std::string GetDayLocalization(int day);
    static std::string GetShortDayLocalization(int day);

    static std::string GetYearWordShortLocalization() { return Get("lc_date_year_short", "y"); }
    static std::string GetMonthWordShortLocalization() { return Get("lc_date_month_short", "m"); }
    static std::string GetDayWordShortLocalization() { return Get("lc_date_day_short", "d"); }
    static std::string GetHourWordShortLocalization() { return Get("lc_date_hour_short", "h"); }
    static std::string GetMinuteWordShortLocalization() { return Get("lc_date_minute_short", "m"); }
    static std::string GetSecondsWordShortLocalization() { return Get("lc_date_second_short", "s"); }

private:
    static std::string GetFormatted(std::string_view key, std::string_view fallbackValue,
                                    std::span<const FormatArgument> parameters);
};

}
