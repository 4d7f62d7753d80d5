/*
 * Binds the reward doubling switch and its list of goods to their JSON names.
 */
#include "metagame/config/double_rewards_configuration.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void DoubleRewardsConfiguration::Fields(JsonFields& field)
{
    field("enabled", enabled);
    field("allowedDoubleRewardsItems", allowedDoubleRewardsItems);
}

}
