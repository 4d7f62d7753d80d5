/*
 * Reads and writes the week's settings and its three chests by their JSON names.
 */
#include "events/gem_challenge/gem_challenge_properties.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void GemChest::Fields(JsonFields& field)
{
    field.Required("requiredGems", requiredGems);
    field("coins", coins);
    field("powerUps", powerUps);
    field("boosters", boosters);
    // Checked on reading only. A positive requirement makes the running totals of the chests rise
    // from one to the next.
    if (field.IsReading() && requiredGems <= 0)
        throw JsonException("requiredGems has to be positive");
}

void GemChallengeProperties::Fields(JsonFields& field)
{
    DateChallengeProperties::Fields(field);
    field.Required("gemsAmountProbability", gemsAmountProbability);
    field.Required("bronzeChest", bronzeChest);
    field.Required("silverChest", silverChest);
    field.Required("goldChest", goldChest);
}

}
