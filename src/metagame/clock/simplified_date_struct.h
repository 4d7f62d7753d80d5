#pragma once

#include "runtime/date_time.h"

#include <compare>
#include <string>

namespace Tumbletile
{

class AppTime;
class JsonFields;

/// A calendar date without a time of day.
struct SimplifiedDateStruct
{
    int Year = 0;
    int Month = 0;
    int Day = 0;

    SimplifiedDateStruct() = default;
    SimplifiedDateStruct(int year, int month, int day) : Year(year), Month(month), Day(day) {}
    explicit SimplifiedDateStruct(DateTime dateTime);
    explicit SimplifiedDateStruct(const AppTime& appTime);

    static SimplifiedDateStruct CreateErrorDate() { return {-1, -1, -1}; }

    bool IsNull() const { return Year == 0 || Year == -1; }

    /// Whether the calendar has such a day.
    bool IsValid() const;

    /// "20260305"
    std::string AnalyticsString() const;
    std::string ToString() const;

    /// "2026_3_5"
    std::string D_String() const;

    /// The date's midnight. Throws unless the date is valid.
    DateTime ToDateTime() const;
    DayOfWeek GetDayOfWeek() const;

    bool IsBeforeDate(const SimplifiedDateStruct& other) const { return *this < other; }

    /// Whether `other` is at least a day later than this date.
    bool CheckAtLeastADayPassedSince(const SimplifiedDateStruct& other) const { return other > *this; }

    void MoveDateOneDayBefore();
    void MoveDateOneDayAfter();
    void MoveDateOneMonthBeforeToTheEndOfTheMonth();

    int GetHashCode() const;
    auto operator<=>(const SimplifiedDateStruct&) const = default;

    void Fields(JsonFields& field);
};

}
