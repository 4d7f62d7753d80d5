#pragma once

#include "challenges/core/sale_item.h"
#include "runtime/cancellation.h"
#include "store/weekly_sale/weekly_sale_controller.h"

namespace Tumbletile
{

class OfferPurchase;
class PickOneDataManager;
class PickOneOfferView;
class PickOneSaleProperties;

namespace Ui
{
class Button;
class Label;
}

/// A weekly sale of a few offers side by side and one of all of them: the player buys one, and the sale is over for
/// the week. Its popup opens the main panel itself.
class PickOneSaleController final : public WeeklySaleController
{
public:
    static constexpr const char* AdBanReason = "Pick One Sale";
    static constexpr const char* StoreType = "pick_one";

    struct Wiring
    {
        Parts challenge;
        std::vector<Ref<PickOneOfferView>> offerViews;
        Ref<Ui::Button> buyAllButton;
        Ref<Ui::Label> buyAllPrice;
        /// Shared by all the offers, so that only one of them is bought.
        Ref<OfferPurchase> purchase;
    };

    /// Empty while no loaded scene has one.
    static Ref<PickOneSaleController> Get();

    /// Throws when the configured settings are of another kind.
    static Ref<PickOneSaleProperties> GetCastProperties();

    explicit PickOneSaleController(Wiring wiring);

    std::string AdBansName() const override { return AdBanReason; }

    void OnDestroy() override { _priceWait.Cancel(); }

    /// Any offer completes the sale, unless another one has.
    bool GrantUnclaimedOffer(const std::string& productId) override;

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void ClearProgress() override;
    void OnOutsideWindow() override;
    Ref<IPopup> PopupPanel() const override;
    void OnComplete() override;

    void LoadSaleData() override;
    /// Taps on the offers do nothing while one is being bought, and once one has been.
    void OnPurchase(const PickOneSaleSaleItem& saleItem);
    void OnSaleItemSuccessfullyPurchased(const PickOneSaleSaleItem& saleItem);

    Wiring _ui;
    Ref<PickOneDataManager> _record;
    CancellationSource _priceWait;
    bool _loaded = false;
};

}
