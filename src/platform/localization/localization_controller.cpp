/*
 * Holds the current language and answers every request for a translated text. A lookup tries the
 * current dictionary, then the English one, and then whatever the particular method offers
 * instead. `SetSettings` has to come before `Initialize`, which sets the fallback, connects the
 * kit's labels and picks the language. Changing the language swaps the current dictionary and then
 * fires the event that makes listeners read their texts again.
 */
#include "platform/localization/localization_controller.h"

#include "engine/host/application.h"
#include "engine/storage/prefs.h"
#include "kit/text.h"
#include "platform/localization/localization_settings.h"
#include "platform/native/native.h"
#include "runtime/date_time.h"
#include "runtime/log.h"
#include "runtime/strings.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr std::string_view StoredLanguageKey = "LocalizationCurrentLanguage";

constexpr std::string_view MonthLocalizationKeys[] = {
    "lc_months_january",   "lc_months_february", "lc_months_march",    "lc_months_april",
    "lc_months_may",       "lc_months_june",     "lc_months_july",     "lc_months_august",
    "lc_months_september", "lc_months_october",  "lc_months_november", "lc_months_december",
};

// Sunday comes first, so day 1 is Sunday and day 7 is Saturday.
constexpr std::string_view DayLocalizationKeys[] = {
    "lc_days_sunday",   "lc_days_monday", "lc_days_tuesday",  "lc_days_wednesday",
    "lc_days_thursday", "lc_days_friday", "lc_days_saturday",
};

// The two dictionary pointers lead into dictionaries that the settings provide, and are null until
// a language or the fallback has been set.
struct LocalizationState
{
    Ref<LocalizationSettings> settings;
    Language currentLanguage = Language::Afrikaans;
    const LocalizationDictionary* current = nullptr;
    const LocalizationDictionary* fallback = nullptr;
};

LocalizationState& State()
{
    // Created on first use, so it exists whichever code asks first.
    static LocalizationState state;
    return state;
}

bool IsSupported(Language language)
{
    return State().settings && State().settings->IsLanguageSupported(language);
}

// A null dictionary gives no text, so lookups also work before `Initialize`.
std::optional<std::string> TextIn(const LocalizationDictionary* dictionary, std::string_view key)
{
    return dictionary ? dictionary->TryGetValue(std::string(key)) : std::nullopt;
}

std::optional<std::string> TextIn(Language language, std::string_view key)
{
    return TextIn(State().settings ? &State().settings->GetLanguageDictionary(language) : nullptr, key);
}

std::string NumberedText(std::span<const std::string_view> keys, int number, std::string_view suffix = "")
{
    // Numbers start at 1, and one outside the table gives an empty text. Month 3 with "_short"
    // reads index 2 and asks for "lc_months_march_short".
    if (number < 1 || number > std::ssize(keys))
        return {};
    return LocalizationController::Get(std::string(keys[number - 1]).append(suffix));
}

/// Turns the words of a date format into "{0}", "{1}" and "{2}".
std::string NumberWords(std::string format, std::initializer_list<std::string_view> words)
{
    // The number follows the order of `words`, not their place in the text. With "dd", "mm" and
    // "yyyy", the format "mm/dd/yyyy" becomes "{1}/{0}/{2}", so each language can order the date
    // its own way.
    int number = 0;
    for (const std::string_view word : words)
        format = Strings::Replace(format, word, "{" + ToText(number++) + "}");
    return format;
}

}

Event<>& LocalizationController::OnLocalizationUpdateEvent()
{
    // One event serves both, so that the kit's labels follow the language with everything else.
    return Kit::OnLanguageChanged();
}

// Never fails: without a text it logs the key and returns it, so the gap shows on screen.
std::string LocalizationController::Get(std::string_view key)
{
    if (key.empty())
        return {};
    if (auto text = GetValueFromDictionary(key))
        return *text;
    Log::Info(Format("Key: {0} not found even in the fallback language!", key));
    return std::string(key);
}

// Unlike the version above, a missing text is not logged and gives the caller's own value.
std::string LocalizationController::Get(std::string_view key, std::string_view fallbackValue)
{
    const auto text = key.empty() ? std::nullopt : GetValueFromDictionary(key);
    return text.value_or(std::string(fallbackValue));
}

std::string LocalizationController::Get(std::string_view key, std::string_view fallbackValue,
                                        const std::vector<std::string>& parameters)
{
    return GetFormatted(key, fallbackValue, std::vector<FormatArgument>(parameters.begin(), parameters.end()));
}

std::string LocalizationController::GetFormatted(std::string_view key, std::string_view fallbackValue,
                                                 std::span<const FormatArgument> parameters)
{
    try
    {
        return FormatList(Get(key, fallbackValue), parameters.data(), parameters.size());
    }
    catch (const FormatException&)
    {
        // A translation whose placeholders don't fit the parameters ends here. The fallback is
        // returned as it stands, with its own placeholders unfilled.
        return std::string(fallbackValue);
    }
}

std::optional<std::string> LocalizationController::GetValueFromDictionary(std::string_view key)
{
    // This is also the kit's translator, so it returns nothing for a missing key and leaves the
    // choice of a substitute to its caller.
    const auto text = TextIn(State().current, key);
    return text ? text : TextIn(State().fallback, key);
}

std::string LocalizationController::GetValueForLanguage(std::string_view key, Language language)
{
    if (key.empty())
        return {};
    if (auto text = TextIn(language, key))
        return *text;
    Log::Info(Format("Key: {0} not found for language {1}!", key, LanguageName(language)));
    // Goes on to the fallback dictionary, without trying the current language.
    return TextIn(State().fallback, key).value_or(std::string(key));
}

OrderedMap<Language, std::string> LocalizationController::GetValueForEachLanguage(std::string_view key)
{
    OrderedMap<Language, std::string> texts;
    for (const Language language : GetSupportedLanguages())
    {
        // Languages without the key are left out and not filled from the fallback, so the result
        // shows which translations exist.
        if (auto text = TextIn(language, key))
            texts.Set(language, *text);
        else
            Log::Info(Format("Key {0} not found in {1} dictionary.", key, LanguageName(language)));
    }
    return texts;
}

std::optional<std::string> LocalizationController::TryGetKey(std::string_view value)
{
    // Searches the fallback dictionary only, so `value` must be the English text.
    return State().fallback ? State().fallback->TryGetKey(value) : std::nullopt;
}

void LocalizationController::SetSettings(Ref<LocalizationSettings> settings)
{
    // Only stores the settings. The dictionaries in use change when `Initialize` or a language
    // change follows.
    State().settings = std::move(settings);
}

Ref<LocalizationSettings> LocalizationController::Settings()
{
    return State().settings;
}

void LocalizationController::Initialize()
{
    if (!State().settings)
        return;
    // The fallback and the translator must be in place before the language is chosen, because that
    // fires the event on which listeners look up their texts.
    State().fallback = &State().settings->englishLanguageDictionary;
    Kit::SetTranslator(GetValueFromDictionary);

    if (!Prefs::HasKey(StoredLanguageKey))
    {
        // The device's language isn't stored, so until the player chooses one, each start follows
        // the device again.
        ChangeLanguageWithoutSave(GetDeviceSupportedSystemLanguage());
        return;
    }
    try
    {
        ChangeLanguageWithoutSave(GetLanguageFromISOLanguageCode(Prefs::GetString(StoredLanguageKey)));
    }
    catch (const std::exception&)
    {
        ChangeLanguageWithoutSave(Application::Language());
    }
}

Language LocalizationController::CurrentLanguage()
{
    return State().currentLanguage;
}

const LocalizationDictionary* LocalizationController::CurrentLanguageDictionary()
{
    return State().current;
}

const LocalizationDictionary* LocalizationController::FallbackLanguageDictionary()
{
    return State().fallback;
}

// Changes the language and remembers it by its code, such as "es". An unsupported language changes
// neither the texts nor the stored choice.
void LocalizationController::ChangeLanguage(Language language)
{
    if (!IsSupported(language))
        return;
    ChangeLanguageWithoutSave(language);
    // A language without a code can't be stored. The old entry is deleted, so that the next start
    // doesn't bring back an earlier choice.
    if (const auto code = GetISOCountryCodeFromLanguage(language))
        Prefs::SetString(StoredLanguageKey, *code);
    else
        Prefs::DeleteKey(StoredLanguageKey);
}

void LocalizationController::ChangeLanguageWithoutSave(Language language)
{
    if (!IsSupported(language))
        return;
    State().currentLanguage = language;
    State().current = &State().settings->GetLanguageDictionary(language);
    // Comes last, since listeners read the new dictionary while the event runs.
    OnLocalizationUpdateEvent().Invoke();
}

std::vector<Language> LocalizationController::GetSupportedLanguages()
{
    // English is always supported and comes first, even without settings. A list of French,
    // English and French gives English and French.
    std::vector languages = {Language::English};
    const auto& settings = State().settings;
    if (!settings || settings->useOnlyEnglish)
        return languages;
    for (const Language candidate : settings->supportAllLanguages ? AllLanguages() : settings->supportedLanguages)
    {
        if (std::ranges::count(languages, candidate) == 0)
            languages.push_back(candidate);
    }
    return languages;
}

std::vector<std::string> LocalizationController::GetSupportedLanguagesCodes()
{
    std::vector<std::string> codes;
    for (const Language language : GetSupportedLanguages())
    {
        // Without this test `value()` would throw for a language that has no code.
        if (!IsUnhandledLanguage(language))
            codes.push_back(GetISOCountryCodeFromLanguage(language).value());
    }
    return codes;
}

Language LocalizationController::GetDeviceSupportedSystemLanguage()
{
    // A device whose locale names no language, as the plain C one, speaks the main language of its country.
    const Language device = Application::LocaleNamesLanguage() ? Application::Language()
                                                               : GetLanguageFromISOCountryCode(Native::CountryCode());
    return IsSupported(device) ? device : Language::English;
}

std::string LocalizationController::ProductName()
{
    // Read from the fallback dictionary alone, so the product name doesn't change with the
    // player's language.
    return TextIn(State().fallback, ProductNameKey).value_or(Application::ProductName());
}

std::string LocalizationController::AppDisplayName()
{
    // This name does follow the language, with the product name as its last resort.
    return Get(AppDisplayNameKey, ProductName());
}

std::string LocalizationController::GetShortDateLocalization()
{
    const DateTime today = DateTime::Now();
    // On 5 March "dd/mm/yyyy" becomes "{0}/{1}/{2}", and the result begins with "05/03/".
    return Format(NumberWords(Get("lc_date_display_way_short"), {"dd", "mm", "yyyy"}), ToText(today.Day(), "D2"),
                  ToText(today.Month(), "D2"), today.Year());
}

std::string LocalizationController::GetLongDateLocalization()
{
    const DateTime today = DateTime::Now();
    // The words are replaced before the month's name is put in, so the name itself is not
    // searched. "Month Day" becomes "{1} {0}".
    return Format(NumberWords(Get("lc_date_display_way_long"), {"Day", "Month", "Year"}), today.Day(),
                  GetMonthLocalization(today.Month()), today.Year());
}

std::string LocalizationController::GetMonthLocalization(int month)
{
    return NumberedText(MonthLocalizationKeys, month);
}

std::string LocalizationController::GetShortMonthLocalization(int month)
{
    return NumberedText(MonthLocalizationKeys, month, "_short");
}

std::string LocalizationController::GetDayLocalization(int day)
{
    // Takes 1 to 7, counted from Sunday. Callers whose days start at 0 must add one.
    return NumberedText(DayLocalizationKeys, day);
}

std::string LocalizationController::GetShortDayLocalization(int day)
{
    return NumberedText(DayLocalizationKeys, day, "_short");
}

}
