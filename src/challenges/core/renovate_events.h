#pragma once

#include "challenges/core/date_handler.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// A theme that is played between two days of each year.
struct RenovateSeasonalEvent
{
    std::string eventName;
    DayMonthPair startDate;
    DayMonthPair endDate;

    void Fields(JsonFields& field)
    {
        field("eventName", eventName);
        field("startDate", startDate);
        field("endDate", endDate);
    }
};

/// The themes of the renovate event.
struct RenovateEvents
{
    std::vector<std::string> normalEvents;
    std::vector<RenovateSeasonalEvent> seasonalEvents;

    void Fields(JsonFields& field)
    {
        field("normalEvents", normalEvents);
        field("seasonalEvents", seasonalEvents);
    }
};

}
