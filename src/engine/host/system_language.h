#pragma once

#include <string_view>

namespace Tumbletile
{

/// The languages that a device can be set to.
enum class SystemLanguage
{
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

/// The enumerator's name, such as "English".
std::string_view LanguageName(SystemLanguage language);

/// The language of a POSIX locale name such as "pt_BR.UTF-8". "C", "POSIX" and "" are English.
SystemLanguage LanguageOfLocale(std::string_view locale);

/// False for "C", "POSIX" and "", which name no language.
bool LocaleNamesLanguage(std::string_view locale);

}
