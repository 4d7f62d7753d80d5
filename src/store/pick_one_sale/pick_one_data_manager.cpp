#include "store/pick_one_sale/pick_one_data_manager.h"

#include "engine/scene/world.h"
#include "metagame/config/game_configuration.h"
#include "store/pick_one_sale/pick_one_sale_properties.h"

namespace Tumbletile
{

void PickOneSaleData::Fields(JsonFields& field)
{
    // Held as the other sales' ends are (`HoldDates`) rather than failing the record, which would forget what was
    // bought.
    field("EventEndTime", EventEndTime);
    field("FirstTimeShowing", FirstTimeShowing);
    field("IsCompleted", IsCompleted);
}

Ref<PickOneDataManager> PickOneDataManager::Get()
{
    return World::Find<PickOneDataManager>();
}

const PickOneSaleItemProperties& PickOneSaleProperties::offers()
{
    return *GameConfiguration::Get().pickOneSaleSaleItems.As<PickOneSaleItemProperties>();
}

}
