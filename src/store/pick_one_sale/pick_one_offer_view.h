#pragma once

#include "challenges/core/sale_item.h"
#include "engine/scene/component.h"
#include "runtime/cancellation.h"

#include <functional>

namespace Tumbletile
{

namespace Ui
{
class Button;
class Label;
class RectTransform;
}

/// One offer of the pick-one sale in its main panel: its goods, its price and a mark for the best value.
class PickOneOfferView final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::RectTransform> itemsParent;
        Ref<Ui::Button> purchaseButton;
        Ref<Ui::Label> priceText;
        Ref<SceneObject> bestValueMark;
    };

    explicit PickOneOfferView(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(const PickOneSaleSaleItem& item, std::function<void()> onPurchaseItem);

    void OnDestroy() override { _priceWait.Cancel(); }

private:
    Wiring _ui;
    SaleItem _myItem;
    CancellationSource _priceWait;
};

}
