#pragma once

#include "challenges/core/base_challenge_properties.h"
#include "challenges/core/date_handler.h"
#include "runtime/json_fields.h"

#include <vector>

namespace Tumbletile
{

/// The settings of a challenge that runs in several windows a week.
class MultipleDateChallengeProperties : public BaseChallengeProperties
{
public:
    std::vector<DateHandler> dateSettings;

    void Fields(JsonFields& field)
    {
        BaseChallengeProperties::Fields(field);
        field("dateSettings", dateSettings);
    }
};

}
