#pragma once

#include "challenges/core/base_challenge_properties.h"
#include "challenges/core/date_handler.h"

namespace Tumbletile
{

/// The settings of a challenge that runs in one window a week.
class DateChallengeProperties : public BaseChallengeProperties, public DateHandler
{
public:
    void Fields(JsonFields& field)
    {
        BaseChallengeProperties::Fields(field);
        DateHandler::Fields(field);
    }
};

}
