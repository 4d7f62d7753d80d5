/*
 * Ties a tier's name and rewards to their settings keys.
 */
#include "events/cycle/renovate_rewards.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void RenovateRewards::Fields(JsonFields& field)
{
    field("tierName", tierName);
    field("rewards", rewards);
}

}
