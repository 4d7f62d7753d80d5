#pragma once

#include "challenges/core/base_challenge_properties.h"
#include "runtime/date_time.h"

#include <vector>

namespace Tumbletile
{

/// One weekly window in which a challenge runs.
struct DateHandler
{
    DayOfWeek activationDay = DayOfWeek::Sunday;
    int activationTimeHour = 0;
    int minimumStartHours = 0;
    int durationHours = 0;
};

/// The settings of a challenge that runs in several windows a week.
class MultipleDateChallengeProperties : public BaseChallengeProperties
{
public:
    std::vector<DateHandler> dateSettings;
};

}
