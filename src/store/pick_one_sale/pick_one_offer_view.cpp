/*
 * Fills one offer card of the pick-one sale with its price button, its best-value mark and a view
 * for each of its goods. `Setup` may run again on the same card, so it ends the earlier wait for a
 * price and destroys the earlier goods before it adds new ones.
 */
#include "store/pick_one_sale/pick_one_offer_view.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "metagame/rewards/reward_view_template.h"
#include "store/weekly_sale/sale_purchase.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float RewardSize = 150;

}

void PickOneOfferView::Setup(const PickOneSaleSaleItem& item, std::function<void()> onPurchaseItem)
{
    _myItem = item;
    // The fresh source is stored before the old one is cancelled, so the token passed below
    // belongs to this setup alone.
    std::exchange(_priceWait, CancellationSource()).Cancel();
    SalePurchase::ArmWhenReady({.owner = this,
                                .button = _ui.purchaseButton,
                                .price = _ui.priceText,
                                .productId = item.productId,
                                .freeText = Localized("dez_sale_pick_one_free", "Free"),
                                .onTap =
                                    [onPurchaseItem = std::move(onPurchaseItem)] {
                                        DezAudioManager::Get()->ActionButtonPressed();
                                        if (onPurchaseItem)
                                            onPurchaseItem();
                                    }},
                               _priceWait.Token())
        .Forget();

    _ui.itemsParent->Owner()->DestroyChildren();
    _ui.bestValueMark->SetActive(item.isBestValue);
    for (const BaseReward& reward : item.items)
        CreateRewardView(Ui::Node(_ui.itemsParent->Owner()).Child("Good").Size(RewardSize), reward);
}

}
