#pragma once

#include "store/market/product.h"
#include "store/vip/views/vip_view.h"
#include "store/vip/vip_config.h"

namespace Tumbletile
{

/// A VIP popup that sells subscriptions, with their small print. It closes when one is granted.
class VipOfferView : public VipView
{
public:
    struct Parts
    {
        VipView::Parts view;
        Ref<Ui::Label> subscriptionText;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> restorePurchasesButton;
        Ref<Ui::Button> termsButton;
        Ref<Ui::Button> privacyPolicyButton;
    };

    void Setup(const VipViewContext& context) override;

protected:
    explicit VipOfferView(Parts parts) : VipView(parts.view), _parts(std::move(parts)) {}

    /// Shows the prices.
    virtual void SetupTexts() = 0;

    /// Makes the button buy the product that this field of the latest configuration names.
    void Sell(const Ref<Ui::Button>& button, std::string VipConfig::* productId);

    /// Null for a product that the store does not offer.
    std::shared_ptr<Core::Product> OnOffer(std::string VipConfig::* productId) const;

private:
    void OnShown() final { SetupTexts(); }
    void ApplyConfig(const VipConfig& vipConfig);
    void SetSubscriptionText() const;
    void PurchaseProduct(const std::string& id) const;

    Parts _parts;
    IMarket* _market = nullptr;
    VipConfig _config;
};

}
