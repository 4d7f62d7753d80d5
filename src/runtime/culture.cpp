/*
 * Builds Culture records from ICU's locale data and hands out references that stay valid while the
 * program runs. A requested name is made canonical, accepted when ICU lists a locale of that
 * language, and loaded once: money and separators come from a currency formatter, names and
 * patterns from the Gregorian calendar. Lookup by name and lookup by currency share one cache,
 * keyed by ICU's locale name. The current culture is an atomic pointer into that cache or to the
 * invariant culture, so a switch copies nothing.
 */
#include "runtime/culture.h"

#include "runtime/exception.h"
#include "runtime/strings.h"

#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace Tumbletile
{

namespace
{

std::string Utf8(const icu::UnicodeString& text)
{
    return Strings::ToUtf8(std::u16string_view(text.getBuffer(), text.length()));
}

// The array belongs to ICU and stays in place, so pointers to its elements may be kept, as
// ForCurrency does.
std::span<const icu::Locale> AllLocales()
{
    int count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    return {locales, static_cast<std::size_t>(count)};
}

std::string CurrencyOf(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::array<char16_t, 4> code = {};
    ucurr_forLocale(locale.getName(), code.data(), code.size(), &status);
    return *locale.getCountry() && U_SUCCESS(status) ? Strings::ToUtf8(std::u16string_view(code.data())) : "";
}

void LoadNumbers(Culture& culture, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, status));
    // The cast gives null both when ICU made no format and when it made one of another class; the
    // culture then keeps its invariant defaults.
    const auto* money = dynamic_cast<const icu::DecimalFormat*>(format.get());
    if (!money)
    {
        return;
    }
    using Symbols = icu::DecimalFormatSymbols;
    const Symbols& symbols = *money->getDecimalFormatSymbols();
    icu::UnicodeString affix;
    culture.decimalSeparator = Utf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));
    culture.groupSeparator = Utf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol));
    culture.currencySymbol = Utf8(symbols.getSymbol(Symbols::kCurrencySymbol));
    culture.currencyCode = CurrencyOf(locale);
    culture.currencyPrefix = Utf8(money->getPositivePrefix(affix));
    culture.currencySuffix = Utf8(money->getPositiveSuffix(affix));
    culture.currencyDigits = money->getMaximumFractionDigits();
}

/// Rewrites an ICU date pattern in the letters of DateTime::ToString.
std::string TranslatePattern(std::string_view pattern)
{
    static const std::map<char, std::string_view> replacements = {{'y', "yyyy"}, {'E', "dddd"}, {'c', "dddd"},
                                                                  {'a', "tt"},   {'B', "tt"},   {'G', ""}};
    std::string result;
    bool isQuoted = false;
    char previous = 0;
    for (char symbol : pattern)
    {
        // Both quotes are copied along with the text between them, where letters stand for
        // themselves: the flag turns on at the opening quote and off at the closing one.
        isQuoted = isQuoted != (symbol == '\'');
        if (isQuoted || !replacements.contains(symbol))
        {
            // In ICU, K is an hour of the half day, but DateTime::ToString writes the zone for it.
            result += !isQuoted && symbol == 'K' ? 'h' : symbol;
        }
        else if (symbol != previous)
        {
            // A run of one letter yields its replacement once: "EEEE, MMMM d, y" becomes "dddd,
            // MMMM d, yyyy".
            result += replacements.at(symbol);
        }
        previous = symbol;
    }
    return Strings::Replace(result, "\u202F", " ");
}

void CopyNames(const icu::UnicodeString* source, std::span<std::string> names)
{
    for (std::string& name : names)
    {
        name = Utf8(*source++);
    }
}

void LoadDates(Culture& culture, icu::Locale locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // A locale whose usual calendar is another one would otherwise bring names and patterns that
    // do not fit DateTime. `locale` is a copy, so the caller's stays as it was.
    locale.setKeywordValue("calendar", "gregorian", status);
    const icu::DateFormatSymbols symbols(locale, status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // ICU calls do nothing once the status holds an error, so this one test covers the steps above
    // before `patterns` is used.
    if (U_FAILURE(status))
    {
        return;
    }
    int count = 0;
    CopyNames(symbols.getMonths(count), culture.monthNames);
    CopyNames(symbols.getShortMonths(count), culture.shortMonthNames);
    // ICU numbers weekdays from 1 and leaves element 0 unused, hence the shift to Sunday.
    CopyNames(symbols.getWeekdays(count) + UCAL_SUNDAY, culture.dayNames);
    CopyNames(symbols.getShortWeekdays(count) + UCAL_SUNDAY, culture.shortDayNames);
    culture.amDesignator = Utf8(symbols.getAmPmStrings(count)[0]);
    culture.pmDesignator = Utf8(symbols.getAmPmStrings(count)[1]);

    const auto pattern = [&](const char16_t* fields) {
        return TranslatePattern(Utf8(patterns->getBestPattern(fields, status)));
    };
    culture.shortDatePattern = pattern(u"yMd");
    culture.longDatePattern = pattern(u"yMMMMEEEEd");
    culture.shortTimePattern = pattern(u"jm");
    culture.longTimePattern = pattern(u"jms");
}

Culture Load(const icu::Locale& locale)
{
    Culture culture;
    icu::UnicodeString name;
    culture.name = Strings::Replace(locale.getName(), "_", "-");
    culture.englishName = Utf8(locale.getDisplayName(icu::Locale::getEnglish(), name));
    culture.nativeName = Utf8(locale.getDisplayName(locale, name));
    culture.language = locale.getLanguage();
    culture.region = locale.getCountry();
    culture.isRightToLeft = locale.isRightToLeft();
    LoadNumbers(culture, locale);
    LoadDates(culture, locale);
    return culture;
}

// Loading happens under the lock, so a locale is loaded once even when two threads ask together.
// References stay good because a std::map does not move its entries and none is erased.
const Culture& Cached(const icu::Locale& locale)
{
    static std::mutex mutex;
    static std::map<std::string, Culture> cultures;
    std::scoped_lock lock(mutex);
    auto entry = cultures.find(locale.getName());
    if (entry == cultures.end())
    {
        entry = cultures.emplace(locale.getName(), Load(locale)).first;
    }
    return entry->second;
}

/// Whether the language is the one most spoken in the locale's region, and that region its home.
bool IsHomeLocale(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // For en-US both sides grow to en-Latn-US and match; for es-US they become es-Latn-ES and
    // en-Latn-US and differ.
    icu::Locale ofLanguage(locale.getLanguage());
    icu::Locale ofRegion("und", locale.getCountry());
    ofLanguage.addLikelySubtags(status);
    ofRegion.addLikelySubtags(status);
    return ofLanguage == ofRegion;
}

/// A home locale where there is one, so that dollars are written as in en-US, not as in the first of the list.
const icu::Locale* LocaleForCurrency(std::string_view code)
{
    const icu::Locale* first = nullptr;
    for (const icu::Locale& locale : AllLocales())
    {
        // Locales without a region have an empty currency, which an empty code would match.
        if (!code.empty() && CurrencyOf(locale) == code)
        {
            if (IsHomeLocale(locale))
            {
                return &locale;
            }
            first = first ? first : &locale;
        }
    }
    return first;
}

std::atomic<const Culture*> currentCulture;

}

const Culture& Culture::Invariant()
{
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current()
{
    const Culture* culture = currentCulture;
    return culture ? *culture : Get("en-US");
}

void Culture::SetCurrent(std::string_view name)
{
    if (const Culture* culture = Find(name))
    {
        currentCulture = culture;
    }
}

const Culture* Culture::Find(std::string_view name)
{
    if (name.empty())
    {
        return &Invariant();
    }
    const auto locale = icu::Locale::createCanonical(std::string(name).c_str());
    const auto hasLanguage = [&](const icu::Locale& known) {
        return std::string_view(known.getLanguage()) == locale.getLanguage();
    };
    // Only the language has to be known: a region that ICU does not list is accepted along with
    // it.
    return std::ranges::any_of(AllLocales(), hasLanguage) ? &Cached(locale) : nullptr;
}

const Culture& Culture::Get(std::string_view name)
{
    if (const Culture* culture = Find(name))
    {
        return *culture;
    }
    throw ArgumentException(Format("Culture name {0} is not supported.", name));
}

const Culture* Culture::ForCurrency(std::string_view isoCode)
{
    static std::mutex mutex;
    static std::map<std::string, const icu::Locale*> locales;
    std::scoped_lock lock(mutex);
    // A null for an unknown currency is stored too, so the scan of the locales is not repeated for
    // it. This lock is held while Cached takes its own; Cached never calls back here, so the two
    // cannot block each other.
    const auto [entry, isNew] = locales.try_emplace(Strings::ToUpper(isoCode));
    if (isNew)
    {
        entry->second = LocaleForCurrency(entry->first);
    }
    return entry->second ? &Cached(*entry->second) : nullptr;
}

}
