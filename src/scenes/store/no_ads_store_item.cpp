/*
 * Adapts a store pack to the remove-ads offer in the game configuration, which decides the product
 * sold and, for the pack with coins, which of two texts shows.
 */
#include "scenes/store/no_ads_store_item.h"

#include "metagame/config/game_configuration.h"
#include "store/no_ads/no_ads_sale_items.h"

namespace Tumbletile
{

const std::string& NoAdsStoreItem::OfferedProductId() const
{
    // The result refers into the configuration's own data, so it is valid only as long as that
    // data is.
    const NoAdsSaleItems& offers = *GameConfiguration::Get().noAdsSaleItems;
    return (_ui.withCoins ? offers.noAdWithCoins : offers.noAd).productId;
}

void NoAdsStoreItem::SetupView(BuyAction onTryToPurchaseProduct)
{
    StoreItem::SetupView(std::move(onTryToPurchaseProduct));
    // The pack without coins shows the general text whatever the configuration says.
    const bool onlyFullScreen = _ui.withCoins && GameConfiguration::Get().noAdsSaleItems->IsFullscreenRemoveUser();
    _ui.fullscreenAdsText->SetActive(onlyFullScreen);
    _ui.adsText->SetActive(!onlyFullScreen);
    // Setting the id after the base has added the buy handler is fine, because BuyItem reads it at
    // the press.
    itemInfo.productId = OfferedProductId();
}

}
