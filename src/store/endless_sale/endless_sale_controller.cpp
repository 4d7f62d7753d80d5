/*
 * Keeps the player's place in the chain of offers and grants what is bought. The stored count of
 * claimed pieces is also the index of the next offer, so granting an offer and moving on are one
 * step in `GrantOffer`. Both a card's purchase and an unclaimed one that matches the next offer go
 * through it. `CreateNewPage` hands the offers to the machine, which reads the same record to
 * build its row.
 */
#include "store/endless_sale/endless_sale_controller.h"

#include "engine/scene/world.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/stored_end.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "store/endless_sale/endless_sale_chain.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/endless_sale/endless_sale_machine.h"
#include "store/endless_sale/endless_sale_panels.h"
#include "store/endless_sale/endless_sale_properties.h"
#include "store/purchase/offer_purchase.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

Ref<EndlessSaleController> EndlessSaleController::Get()
{
    return World::Find<EndlessSaleController>();
}

Ref<EndlessSaleProperties> EndlessSaleController::GetCastProperties()
{
    const auto properties = GameConfiguration::Get().endlessSaleProperties.As<EndlessSaleProperties>();
    if (!properties)
        throw InvalidOperationException("Endless sale Properties is null");
    return properties;
}

Ref<BaseChallengeProperties> EndlessSaleController::GetPropertiesFromConfiguration() const
{
    return GetCastProperties();
}

// The base takes `wiring.challenge` before the wiring is moved into `_ui`, and `_record` is
// fetched through the base that is then built.
EndlessSaleController::EndlessSaleController(Wiring wiring)
    : WeeklySaleController(wiring.challenge),
      _ui(std::move(wiring)),
      _record(GetDataManager().As<EndlessSaleDataManager>())
{
}

void EndlessSaleController::LoadSaleData()
{
    if (StoredEnd::HasPassed(DateTime(_record->GetEventEndTime())))
        ClearProgress();
}

// Zero claimed pieces make the first offer the next one again.
void EndlessSaleController::ClearProgress()
{
    _ui.purchase->Rearm();
    CountLevelsFromNow();
    _record->SetIsCompleted(false);
    _record->SetPiecesClaimed(0);
    _record->SetFirstTimeShowing(true);
}

void EndlessSaleController::CacheReceivedRewards(RewardList receivedRewards)
{
    BaseChallengeController::CacheReceivedRewards(
        InventoryManager::GroupTwoBaseRewardsLists(GetRewardsReceivedCache(), receivedRewards));
}

void EndlessSaleController::GrantOffer(int index, const SaleItem& offer)
{
    DezAudioManager::Get()->ClaimDailyGift();
    DataManager::Get()->UpdateUserInventoryFromRewards(offer.items, false);
    CacheReceivedRewards(offer.items);
    // The place follows from the offer's index and not from the old count. With 10 offers, buying
    // index 9 stores 10, which stands for a finished list. The row then begins at index 0, and
    // buying that stores 1.
    _record->SetPiecesClaimed(index + 1);
    _ui.purchase->Rearm();
}

bool EndlessSaleController::GrantUnclaimedOffer(const std::string& productId)
{
    const auto& offers = EndlessSaleProperties::piecesDetails().SaleItems;
    // `RowFrom` turns a count at the end of the list into the first offer: 10 of 10 gives 0. The
    // row is empty when there are no offers or the count lies beyond the list, hence the test
    // before `front`.
    const EndlessSaleChain::Row row =
        EndlessSaleChain::RowFrom(_record->GetPiecesClaimed(), static_cast<int>(offers.size()));
    if (!row.offers.empty() && offers.at(row.offers.front()).productId == productId)
    {
        GrantOffer(row.offers.front(), offers.at(row.offers.front()));
        return true;
    }
    // A product that is not next in the chain does not move the place here.
    return GrantGoodsOf(offers, productId);
}

void EndlessSaleController::CreateNewPage()
{
    _ui.machine->CreateNewPieces(EndlessSaleProperties::piecesDetails().SaleItems, this);
}

Ref<EndlessSaleHomeButton> EndlessSaleController::HomeButton() const
{
    return GetChallengeHomeButton().As<EndlessSaleHomeButton>();
}

Ref<EndlessSaleHomeButton> EndlessSaleController::ResultsButton() const
{
    return GetChallengeResultsButton().As<EndlessSaleHomeButton>();
}

}
