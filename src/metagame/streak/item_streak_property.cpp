/*
 * Binds the amounts, a list indexed by streak, to their JSON key.
 */
#include "metagame/streak/item_streak_property.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void ItemStreakProperty::Fields(JsonFields& field)
{
    field("amountByStreak", amountByStreak);
}

}
