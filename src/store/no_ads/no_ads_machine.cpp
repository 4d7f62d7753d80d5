/*
 * Fills one panel of the offer from a sale item and carries its purchase through: a click buys,
 * success grants the goods, and after a short animation the controller is told to withdraw the
 * offer.
 */
#include "store/no_ads/no_ads_machine.h"

#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/purchase/offer_purchase.h"

namespace Tumbletile
{

namespace
{

// Adds up the coins over all rewards: entries of 500 and 200 coins give 700, and other items add
// nothing.
int CoinsIn(const RewardList& rewards)
{
    int coins = 0;
    for (const BaseReward& reward : rewards)
    {
        for (const auto& [id, amount] : reward.rewardContents)
            coins += id.itemId == ConstantsDEZ::COINS_KEY ? amount : 0;
    }
    return coins;
}

}

void NoAdsMachine::SetupViewNoAdsWithCoins(const SaleItem& saleItem, bool isFullScreen)
{
    _myItem = saleItem;
    _ui.noAds->SetActive(!isFullScreen);
    _ui.noFullScreenAds->SetActive(isFullScreen);
    _ui.coinsText->SetText(ToText(CoinsIn(saleItem.items)));
    // Undoes what an earlier SuccessBuy left behind: the tick, the disabled button and its reduced
    // scale.
    ShowBought(false);
    _ui.buyButton->SetInteractable(true);
    _ui.buyButton->Owner()->SetLocalScale(1);
    // Setup is repeated on the same button, and without this each round would add another handler,
    // so one click would buy several times.
    _ui.buyButton->OnClick.RemoveAll(this);

    Kit::SetText(_ui.buyText, NoAdsController::Get()->Purchase()->PriceOf(saleItem.productId));
    _ui.buyButton->OnClick.Add(this, [this] {
        NoAdsController::Get()->Purchase()->Buy(_myItem.productId, [self = Ref(this)] { self->SuccessBuy().Forget(); });
    });
}

Task<> NoAdsMachine::SuccessBuy()
{
    const auto controller = NoAdsController::Get();
    // The goods are granted before the first wait, so they do not depend on the animation reaching
    // its end.
    DataManager::Get()->UpdateUserInventoryFromRewards(_myItem.items, false);
    controller->CacheReceivedRewards(_myItem.items);

    _ui.buyButton->SetInteractable(false);
    co_await Tweens::Scale(_ui.buyButton->Owner(), 0.9f, 0.1f);
    co_await NextFrame();
    ShowBought(true);
    co_await Delay(0.3);
    controller->Completed();
}

void NoAdsMachine::ShowBought(bool isBought) const
{
    _ui.checkmark->SetActive(isBought);
    _ui.buyButton->Owner()->SetActive(!isBought);
    _ui.continueWithAds->SetActive(!isBought);
}

}
