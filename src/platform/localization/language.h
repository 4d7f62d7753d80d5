#pragma once

#include "engine/host/system_language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

using Language = SystemLanguage;

/// The tables between languages, their codes and their names.
class LanguageTables
{
public:
    /// Every language, in ascending value.
    static std::vector<Language> AllLanguages();

    /// True for the two that have no code.
    static bool IsUnhandledLanguage(Language language);

    /// The language's code, such as "es". A language without one gives a warning.
    static std::optional<std::string> GetISOCountryCodeFromLanguage(Language language);

    /// `Unknown`, with a warning, for a code that is not listed.
    static Language GetLanguageFromISOLanguageCode(std::string_view code);

    /// English for a country that is not listed.
    static Language GetLanguageFromISOCountryCode(std::string_view countryCode);
    static std::string GetLanguageNameInNativeLanguage(Language language);
};

}
