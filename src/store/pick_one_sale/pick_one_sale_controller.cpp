/*
 * Runs the pick-one sale: puts the configured offers on the cards and the buy-all button, and ends
 * the sale at the first purchase. A tap goes from `OnPurchase` through the shared `OfferPurchase`
 * to `OnSaleItemSuccessfullyPurchased`, which grants the goods and completes the record.
 * `ClearProgress` resets that state, so that the next `LoadSaleData` fills the cards anew.
 */
#include "store/pick_one_sale/pick_one_sale_controller.h"

#include "challenges/core/challenge_main_panel.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "foundation/logging/debug.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/pick_one_sale/pick_one_offer_view.h"
#include "store/pick_one_sale/pick_one_sale_properties.h"
#include "store/purchase/offer_purchase.h"
#include "store/weekly_sale/sale_purchase.h"

#include <algorithm>

namespace Tumbletile
{

Ref<PickOneSaleController> PickOneSaleController::Get()
{
    return World::Find<PickOneSaleController>();
}

Ref<PickOneSaleProperties> PickOneSaleController::GetCastProperties()
{
    const auto properties = GameConfiguration::Get().pickOneSaleProperties.As<PickOneSaleProperties>();
    if (!properties)
        throw InvalidOperationException("Pick One Sale Properties is null");
    return properties;
}

Ref<BaseChallengeProperties> PickOneSaleController::GetPropertiesFromConfiguration() const
{
    return GetCastProperties();
}

// The base is built before the members, so `wiring.challenge` is read before `wiring` is moved
// from, and `GetDataManager` can already be asked for the record.
PickOneSaleController::PickOneSaleController(Wiring wiring)
    : WeeklySaleController(wiring.challenge), _ui(std::move(wiring)), _record(GetDataManager().As<PickOneDataManager>())
{
}

Ref<IPopup> PickOneSaleController::PopupPanel() const
{
    return GetMainPanel();
}

void PickOneSaleController::OnOutsideWindow()
{
    if (IsVisible())
        CloseAllPanels(false);
    ClearProgress();
}

void PickOneSaleController::LoadSaleData()
{
    if (_loaded)
        return;
    // With no offers configured, `_loaded` stays false, so a later call tries again.
    const auto& offers = PickOneSaleProperties::offers().SaleItems;
    if (offers.empty())
        return;
    // The smaller count keeps the index within both lists. With three cards and four offers, the
    // cards take offers 0 to 2, and the last offer goes to the buy-all button below.
    const std::size_t shown = std::min(_ui.offerViews.size(), offers.size());
    for (std::size_t index = 0; index < shown; ++index)
    {
        const PickOneSaleSaleItem& offer = offers[index];
        _ui.offerViews[index]->Setup(offer, [this, offer] { OnPurchase(offer); });
    }

    const PickOneSaleSaleItem& buyAll = offers.back();
    std::exchange(_priceWait, CancellationSource()).Cancel();
    SalePurchase::ArmWhenReady({.owner = this,
                                .button = _ui.buyAllButton,
                                .price = _ui.buyAllPrice,
                                .productId = buyAll.productId,
                                .freeText = Localized("dez_sale_pick_one_free", "Free"),
                                .onTap = [this, buyAll] { OnPurchase(buyAll); }},
                               _priceWait.Token())
        .Forget();
    _loaded = true;
}

void PickOneSaleController::OnPurchase(const PickOneSaleSaleItem& saleItem)
{
    // Each tap would otherwise wait for the market on its own, so that two offers could be bought.
    if (_record->GetIsCompleted())
        return;
    _ui.purchase->Buy(saleItem.productId, [self = Ref(this), saleItem] {
        if (self)
            self->OnSaleItemSuccessfullyPurchased(saleItem);
    });
}

void PickOneSaleController::OnSaleItemSuccessfullyPurchased(const PickOneSaleSaleItem& saleItem)
{
    DataManager::Get()->UpdateUserInventoryFromRewards(saleItem.items, false);
    CacheReceivedRewards(saleItem.items);
    OnComplete();
}

bool PickOneSaleController::GrantUnclaimedOffer(const std::string& productId)
{
    const auto& offers = PickOneSaleProperties::offers().SaleItems;
    const auto offer = std::ranges::find(offers, productId, &PickOneSaleSaleItem::productId);
    // A product that is not on offer now, or one that arrives after the sale is complete, goes to
    // `GrantGoodsOf` and leaves the record as it is. Any other takes the same path as a tapped
    // purchase.
    if (offer == offers.end() || _record->GetIsCompleted())
        return GrantGoodsOf(offers, productId);
    OnSaleItemSuccessfullyPurchased(*offer);
    return true;
}

void PickOneSaleController::OnComplete()
{
    _record->SetIsCompleted(true);
    DisableButtonsOnScreen();
    CloseAllPanels(false);
}

void PickOneSaleController::ClearProgress()
{
    _loaded = false;
    // The shared purchase stays done after a success, so without this the offers of the next sale
    // would ignore each tap.
    _ui.purchase->Rearm();
    CountLevelsFromNow();
    _record->SetIsCompleted(false);
    _record->SetFirstTimeShowing(true);
}

}
