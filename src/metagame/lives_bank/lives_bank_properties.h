#pragma once

#include "challenges/core/multiple_date_challenge_properties.h"
#include "runtime/json_fields.h"

namespace Tumbletile
{

/// The lives bank's settings.
class LivesBankProperties : public MultipleDateChallengeProperties
{
public:
    /// From this many on, only the answers to the player's own request are still taken.
    int maxLivesHeld = 10;

    void Fields(JsonFields& field) { field("maxLivesHeld", maxLivesHeld); }
};

}
