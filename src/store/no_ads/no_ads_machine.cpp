#include "store/no_ads/no_ads_machine.h"

#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "store/market/market_manager.h"
#include "store/no_ads/no_ads_controller.h"

namespace Tumbletile
{

namespace
{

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
    ShowBought(false);
    _ui.buyButton->SetInteractable(true);
    _ui.buyButton->Owner()->SetLocalScale(1);
    _ui.buyButton->OnClick.RemoveAll(this);

    const auto grant = [self = Ref(this)] { self->SuccessBuy().Forget(); };
    if (const auto product = MarketManager::Instance()->Market()->FindMlProductInfo(saleItem.productId))
    {
        Kit::SetText(_ui.buyText, product->Formatter().FormatPriceAsLocalizedString());
        _ui.buyButton->OnClick.Add(this, [this, grant] { NoAdsController::Buy(_myItem.productId, grant); });
    }
    else
    {
        Kit::SetText(_ui.buyText, Localized("dez_sale_puzzle_free", "Free"));
        _ui.buyButton->OnClick.Add(this, grant);
    }
}

Task<> NoAdsMachine::SuccessBuy()
{
    const auto controller = NoAdsController::Get();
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
