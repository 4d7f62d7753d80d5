#pragma once

#include "challenges/core/sale_item.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The offer of the removal of ads together with goods. A product that the market does not list is free.
class NoAdsMachine final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> buyButton;
        Ref<Ui::Label> buyText;
        Ref<Ui::Label> coinsText;
        Ref<SceneObject> continueWithAds;
        Ref<SceneObject> checkmark;
        Ref<SceneObject> noAds;
        Ref<SceneObject> noFullScreenAds;
    };

    explicit NoAdsMachine(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetupViewNoAdsWithCoins(const SaleItem& saleItem, bool isFullScreen);

private:
    Task<> SuccessBuy();
    void ShowBought(bool isBought) const;

    Wiring _ui;
    SaleItem _myItem;
};

}
