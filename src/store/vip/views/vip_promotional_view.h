/*
 * Declares the popup for the weekly plan, which adds one button and one label to the shared offer
 * parts.
 */
#pragma once

#include "store/vip/views/vip_offer_view.h"

namespace Tumbletile
{

/// The promotion of the weekly subscription.
class VipPromotionalView final : public VipOfferView
{
public:
    struct Wiring
    {
        VipOfferView::Parts offer;
        Ref<Ui::Button> tryForFreeButton;
        Ref<Ui::Label> firstDaysFreeText;
    };

    // The base is initialised before _ui, so it copies wiring.offer before wiring is moved from.
    explicit VipPromotionalView(Wiring wiring) : VipOfferView(wiring.offer), _ui(std::move(wiring)) {}

    void Setup(const VipViewContext& context) override;

private:
    void SetupTexts() override;

    Wiring _ui;
};

}
