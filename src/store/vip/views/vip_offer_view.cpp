/*
 * Gives the VIP popups that sell something their shared behaviour: links, restoring, small print
 * and purchases. Setup subscribes to the VIP service and applies the present configuration; later
 * ones come through the same ApplyConfig, which has the derived view rewrite its prices. Derived
 * views name products by a field of the configuration, and the id is read from the stored copy
 * when needed.
 */
#include "store/vip/views/vip_offer_view.h"

#include "analytics/api/purchase_events.h"
#include "engine/host/application.h"
#include "kit/labels.h"
#include "platform/native/native.h"
#include "store/market/market.h"
#include "store/vip/vip.h"
#include "ui_toolkit/settings/services/restore_purchase_common.h"

namespace Tumbletile
{

void VipOfferView::Setup(const VipViewContext& context)
{
    // Must be set before ApplyConfig below, which leads through SetupTexts to OnOffer, where the
    // pointer is used. The market has to outlive this view.
    _market = &context.market;
    context.vip.OnVipGranted.Add(this, [this] {
        // A grant can come while this popup is closed, and Hide would then animate it and lift a
        // banner ban for nothing.
        if (Owner()->ActiveSelf())
            Hide(false);
    });
    context.vip.OnVipConfigUpdated.Add(this, &VipOfferView::ApplyConfig);

    _parts.closeButton->OnClick.Add(this, [this] { Hide(false); });
    _parts.termsButton->OnClick.Add([link = context.termsLink] { Native::OpenUrl(link); });
    _parts.privacyPolicyButton->OnClick.Add([link = context.privacyLink] { Native::OpenUrl(link); });
    _parts.restorePurchasesButton->OnClick.Add([] { RestorePurchaseCommon::RestorePurchasesClicked(); });
    SetSubscriptionText();
    ApplyConfig(context.vip.Config());
}

void VipOfferView::ApplyConfig(const VipConfig& vipConfig)
{
    // Stored first, because SetupTexts looks up its products through _config.
    _config = vipConfig;
    SetupTexts();
}

void VipOfferView::SetSubscriptionText() const
{
    const Kit::Text notice =
        Localized("ml_vip_subtext",
                  "This is an auto-renewable subscription.\nPayment is charged to your {0} account at\nconfirmation. "
                  "Subscription is renewed unless turned off\nat least 24 hours before the period ends; Accounts "
                  "will\nbe charged for renewal as well. You may turn it off in\naccount settings.");
    // Every platform other than Android gets the second name.
    Kit::SetText(_parts.subscriptionText,
                 notice.With(Application::Platform() == RuntimePlatform::Android ? "Google" : "Apple"));
}

void VipOfferView::Sell(const Ref<Ui::Button>& button, std::string VipConfig::* productId)
{
    // Captures which field to read, not its value, so a button wired once follows later
    // configurations.
    button->OnClick.Add(this, [this, productId] { PurchaseProduct(_config.*productId); });
}

std::shared_ptr<Core::Product> VipOfferView::OnOffer(std::string VipConfig::* productId) const
{
    return FindProduct(_market->AvailableProducts(), _config.*productId);
}

void VipOfferView::PurchaseProduct(const std::string& id) const
{
    // Sent before the market is asked, so it counts attempts, including those that fail or are
    // cancelled.
    Analytics::SendUserStartedVIPPurchase(id);
    _market->PurchaseProduct(id);
}

}
