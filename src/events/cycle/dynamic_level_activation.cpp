/*
 * Works out from whole days since a player's first cycle whether an event is on and when its cycle
 * began.
 */
#include "events/cycle/dynamic_level_activation.h"

#include "runtime/json_record.h"

#include <cmath>

namespace Tumbletile
{

bool DynamicLevelActivation::IsActiveOn(DateTime now, DateTime activationDay) const
{
    const DateTime start = activationDay.AddDays(offsetFromUnlockDays);
    // Rounding down makes half a day before the start -1, which counts as off, where cutting the
    // fraction would give 0. With 3 days on and 2 off, day 7 gives 7 mod 5 = 2, still on, and day
    // 8 gives 3, resting.
    const double days = std::floor((now - start).TotalDays());
    const int length = GetCycleLengthDays();
    if (days < 0 || length == 0)
        return false;
    return std::fmod(days, static_cast<double>(length)) < durationDays;
}

DateTime DynamicLevelActivation::GetCurrentCycleStartDay(DateTime now, DateTime activationDay) const
{
    const DateTime start = activationDay.AddDays(offsetFromUnlockDays);
    // Whole days towards zero, so that the span's sign decides which way the remainder points.
    const int days = (now - start).Days();
    const int length = GetCycleLengthDays();
    const int intoCycle = length == 0 ? days : days % length;
    return now.AddDays(-intoCycle).Date();
}

void DynamicLevelActivation::Fields(JsonFields& field)
{
    field("offsetFromUnlockDays", offsetFromUnlockDays);
    field("durationDays", durationDays);
    field("coolDownDays", coolDownDays);
}

}
