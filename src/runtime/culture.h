#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// How a language and region write numbers and dates. The default values are those of the invariant culture.
struct Culture
{
    /// As "en-US"; empty for the invariant culture.
    std::string name = {};
    std::string englishName = "Invariant Language";
    std::string nativeName = "Invariant Language";
    /// The ISO 639 code of the language and the ISO 3166 code of the region, where there is one.
    std::string language = "iv";
    std::string region = {};
    bool isRightToLeft = false;

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// The ISO 4217 code of the region's currency.
    std::string currencyCode = {};
    std::string currencySymbol = "¤";
    /// What stands before and after an amount in the "C" format.
    std::string currencyPrefix = "¤";
    std::string currencySuffix = {};
    int currencyDigits = 2;

    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::array<std::string, 12> monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    /// From Sunday.
    std::array<std::string, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    /// What every function uses that is given no culture.
    static const Culture& Invariant();

    /// The player's culture: "en-US" until the host sets another. Unknown names are ignored.
    static const Culture& Current();
    static void SetCurrent(std::string_view name);

    /// Null for an unknown name. Cultures live as long as the program.
    static const Culture* Find(std::string_view name);

    /// As Find, but throws ArgumentException.
    static const Culture& Get(std::string_view name);

    /// A culture whose region pays in this currency (case is ignored), or null. It is always the same one.
    static const Culture* ForCurrency(std::string_view isoCode);
};

}
