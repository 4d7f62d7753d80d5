#pragma once

#include "store/vip/views/vip_offer_view.h"

namespace Tumbletile
{

/// Offers a month, six months and a year of VIP.
class VipFullPopupView final : public VipOfferView
{
public:
    struct Wiring
    {
        VipOfferView::Parts offer;
        Ref<Ui::Button> oneMonthButton;
        Ref<Ui::Button> sixMonthButton;
        Ref<Ui::Button> oneYearButton;
        Ref<Ui::Label> oneMonthAmountText;
        Ref<Ui::Label> oneMonthUnderText;
        Ref<Ui::Label> sixMonthsPriceText;
        Ref<Ui::Label> oneYearPriceText;
        /// Its parent shows only while the saving is known.
        Ref<Ui::Label> saveText;
    };

    /// What a year saves against twelve months. Nothing unless both prices are above zero.
    static std::optional<std::string> CalculateSavingPercentage(Decimal monthlyPrice, Decimal yearlyPrice);

    explicit VipFullPopupView(Wiring wiring) : VipOfferView(wiring.offer), _ui(std::move(wiring)) {}

    void Setup(const VipViewContext& context) override;

private:
    void SetupTexts() override;

    Wiring _ui;
};

}
