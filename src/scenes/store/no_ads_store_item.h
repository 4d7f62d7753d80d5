#pragma once

#include "scenes/store/store_item.h"

namespace Tumbletile
{

/// A pack that removes the ads. It sells the product that the remove-ads offer names.
class NoAdsStoreItem final : public StoreItem
{
public:
    struct Wiring
    {
        StoreItem::Wiring item;
        bool withCoins;
        /// One of these shows: the first when the product removes only the full-screen ads.
        Ref<SceneObject> fullscreenAdsText;
        Ref<SceneObject> adsText;
    };

    explicit NoAdsStoreItem(Wiring wiring) : StoreItem(wiring.item), _ui(std::move(wiring)) {}

    /// Remote configuration may change it.
    const std::string& OfferedProductId() const;

    void SetupView(BuyAction onTryToPurchaseProduct) override;

private:
    Wiring _ui;
};

}
