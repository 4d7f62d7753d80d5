/*
 * Turns calendar dates into text, hashes, stored fields and DateTime values, and steps them by
 * days. The steps go through ToDateTime, which knows month lengths and leap years, and so they
 * throw for a date that is not valid, such as the error date.
 */
#include "metagame/clock/simplified_date_struct.h"

#include "metagame/clock/app_time.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

SimplifiedDateStruct::SimplifiedDateStruct(DateTime dateTime)
    : SimplifiedDateStruct(dateTime.Year(), dateTime.Month(), dateTime.Day())
{
}

SimplifiedDateStruct::SimplifiedDateStruct(const AppTime& appTime) : SimplifiedDateStruct(appTime.CurrentDateTime()) {}

bool SimplifiedDateStruct::IsValid() const
{
    // The year and month are checked first because DaysInMonth needs a month that exists. For
    // 2026-2-29 it gives 28, so the date is not valid.
    const bool monthExists = Year >= 1 && Year <= DateTime::MaxValue().Year() && Month >= 1 && Month <= 12;
    return monthExists && Day >= 1 && Day <= DateTime::DaysInMonth(Year, Month);
}

std::string SimplifiedDateStruct::AnalyticsString() const
{
    return Format("{0}{1:00}{2:00}", Year, Month, Day);
}

std::string SimplifiedDateStruct::ToString() const
{
    return Format("Year:{0} Month:{1} Day:{2}", Year, Month, Day);
}

std::string SimplifiedDateStruct::D_String() const
{
    return Format("{0}_{1}_{2}", Year, Month, Day);
}

DateTime SimplifiedDateStruct::ToDateTime() const
{
    return {Year, Month, Day};
}

DayOfWeek SimplifiedDateStruct::GetDayOfWeek() const
{
    return ToDateTime().DayOfWeek();
}

void SimplifiedDateStruct::MoveDateOneDayBefore()
{
    *this = SimplifiedDateStruct(ToDateTime().AddDays(-1));
}

void SimplifiedDateStruct::MoveDateOneDayAfter()
{
    *this = SimplifiedDateStruct(ToDateTime().AddDays(1));
}

void SimplifiedDateStruct::MoveDateOneMonthBeforeToTheEndOfTheMonth()
{
    // From the first of the month, one day back is the end of the month before: 2026-3-31 becomes
    // 2026-3-1, then 2026-2-28. The old day is overwritten, so it need not be valid.
    Day = 1;
    MoveDateOneDayBefore();
}

int SimplifiedDateStruct::GetHashCode() const
{
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined. For
    // 2026-3-5 the first step gives 804321 and the result is 319315432.
    constexpr unsigned Factor = 397;
    const unsigned yearAndMonth = (static_cast<unsigned>(Year) * Factor) ^ static_cast<unsigned>(Month);
    return static_cast<int>((yearAndMonth * Factor) ^ static_cast<unsigned>(Day));
}

void SimplifiedDateStruct::Fields(JsonFields& field)
{
    // These three carry the whole date. The two fields below are worked out from them into locals,
    // so whatever is read there is dropped.
    field("Year", Year);
    field("Month", Month);
    field("Day", Day);

    // Part of the stored form, and ignored on reading.
    bool isNull = IsNull();
    std::string analyticsString = AnalyticsString();
    field("IsNull", isNull);
    field("AnalyticsString", analyticsString);
}

}
