#pragma once

#include "runtime/date_time.h"

namespace Tumbletile
{

class JsonFields;

/// The repeating days of an event that runs from the day each player unlocked it, not on calendar dates: after an
/// offset it is on for some days, then rests for some, and so on for ever. Part of an event's settings; never changed
/// while the game runs.
struct DynamicLevelActivation
{
    /// Days from the day of unlocking to the first day of the first cycle.
    int offsetFromUnlockDays = 0;
    int durationDays = 0;
    int coolDownDays = 0;

    int GetCycleLengthDays() const { return durationDays + coolDownDays; }

    /// `activationDay` is the stored midnight of the player's first activation; `now` has its time of day.
    bool IsActiveOn(DateTime now, DateTime activationDay) const;

    /// The midnight on which the cycle that holds `now` began. Less than a day before the first cycle this is already
    /// today, and earlier still it is a day after `now`: callers compare with `IsActiveOn`, not with this.
    DateTime GetCurrentCycleStartDay(DateTime now, DateTime activationDay) const;

    void Fields(JsonFields& field);
};

}
