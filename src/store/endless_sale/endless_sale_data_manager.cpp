/*
 * Names the stored fields of the sale's record, bounds the player's place by the configured offer
 * list, and saves each change of it.
 */
#include "store/endless_sale/endless_sale_data_manager.h"

#include "engine/scene/world.h"
#include "metagame/config/game_configuration.h"
#include "store/endless_sale/endless_sale_properties.h"

namespace Tumbletile
{

void EndlessSaleData::Fields(JsonFields& field)
{
    field("EventEndTime", EventEndTime);
    field("FirstTimeShowing", FirstTimeShowing);
    field("PiecesClaimed", PiecesClaimed);
}

void EndlessSaleData::HoldToRange(RangeCheck& range)
{
    // The upper bound is the size itself and not the last index: with 10 offers, 10 is valid and
    // means that the chain starts over.
    range("PiecesClaimed", PiecesClaimed, 0, static_cast<int>(EndlessSaleProperties::piecesDetails().SaleItems.size()));
}

Ref<EndlessSaleDataManager> EndlessSaleDataManager::Get()
{
    return World::Find<EndlessSaleDataManager>();
}

void EndlessSaleDataManager::SetPiecesClaimed(int piecesClaimed)
{
    _record.PiecesClaimed = piecesClaimed;
    Save();
}

// Needs the configured sale items to be a `SaleItemProperties`.
const SaleItemProperties& EndlessSaleProperties::piecesDetails()
{
    return *GameConfiguration::Get().endlessSaleSaleItems.As<SaleItemProperties>();
}

}
