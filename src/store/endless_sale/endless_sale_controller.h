#pragma once

#include "challenges/core/sale_item.h"
#include "store/weekly_sale/weekly_sale_controller.h"

namespace Tumbletile
{

class EndlessSaleDataManager;
class EndlessSaleHomeButton;
class EndlessSaleMachine;
class EndlessSaleProperties;
class OfferPurchase;

/// A weekly sale of a chain of offers, six at a time, of which only the first can be bought. It never runs out: after
/// the last offer the chain starts again with the first.
class EndlessSaleController final : public WeeklySaleController
{
public:
    static constexpr const char* AdBanReason = "Endless Sale";

    struct Wiring
    {
        Parts challenge;
        Ref<EndlessSaleMachine> machine;
        /// One purchase at a time, for whichever card is first.
        Ref<OfferPurchase> purchase;
    };

    /// Empty while no loaded scene has one.
    static Ref<EndlessSaleController> Get();

    /// Throws when the configured settings are of another kind.
    static Ref<EndlessSaleProperties> GetCastProperties();

    explicit EndlessSaleController(Wiring wiring);

    std::string AdBansName() const override { return AdBanReason; }

    /// Amounts of the same goods add up, so that all that was bought while the panel was open flies off together.
    void CacheReceivedRewards(RewardList receivedRewards) override;

    /// Grants a bought offer and moves the chain on past it, in one frame.
    void GrantOffer(int index, const SaleItem& offer);
    /// The next offer of the chain, when it is that offer's product.
    bool GrantUnclaimedOffer(const std::string& productId) override;

    const Ref<OfferPurchase>& Purchase() const { return _ui.purchase; }

    /// The main panel builds the row each time it opens.
    void CreateNewPage();

    Ref<EndlessSaleHomeButton> HomeButton() const;
    Ref<EndlessSaleHomeButton> ResultsButton() const;

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void ClearProgress() override;
    void OnOutsideWindow() override { ClearProgress(); }
    void OnComplete() override {}
    /// A record from a window that has passed starts afresh.
    void LoadSaleData() override;

    Wiring _ui;
    Ref<EndlessSaleDataManager> _record;
};

}
