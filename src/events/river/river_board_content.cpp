/*
 * Binds three members to JSON keys of the same names and marks each as required.
 */
#include "events/river/river_board_content.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void RiverBoardContent::Fields(JsonFields& field)
{
    field.Required("botColors", botColors);
    field.Required("coinsReward", coinsReward);
    field.Required("mineCartRewards", mineCartRewards);
}

}
