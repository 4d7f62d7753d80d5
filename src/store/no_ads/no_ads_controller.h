#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/focus_change_limiter.h"
#include "runtime/cancellation.h"

namespace Tumbletile
{

class NoAdsDataManager;
class NoAdsHomeButtonImmediate;
class NoAdsMachine;
class NoAdsProperties;
class OfferPurchase;

/// Offers the removal of ads after an interstitial, and again every twenty levels, until it is bought. It has no
/// period.
class NoAdsController final : public BaseChallengeController
{
public:
    static constexpr const char* AdBanReason = "No Ads";
    static constexpr const char* StoreType = "remove_ads";
    static constexpr int LevelsBetweenPopups = 20;

    struct Wiring
    {
        Parts challenge;
        /// The offer, as each of the two panels shows it.
        std::vector<Ref<NoAdsMachine>> machines;
        Ref<OfferPurchase> purchase;
    };

    /// Empty while no loaded scene has one.
    static Ref<NoAdsController> Get();

    static bool AreAdsBought();

    /// The configured settings. Throws when they are of another kind.
    static Ref<NoAdsProperties> GetCastProperties();

    explicit NoAdsController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> homeButtonScreenManager,
                    Ref<ButtonScreenManager> resultsButtonScreenManager) override;

    std::string AdBansName() const override { return AdBanReason; }
    void OnDayChanged(const DateTime&) override {}
    void OnShowButtonClick() override;
    Ref<IPopup> HandlePopupToShow() override;
    void EnableButtonsOnScreen(bool ignoreRestrictions) override;
    void DisableButtonsOnScreen() override;

    /// Buys the products of the panels and of the buttons.
    const Ref<OfferPurchase>& Purchase() const { return _purchase; }

    /// Sets the panels and the buttons up with the products that are configured now.
    void UpdateProducts();

    /// Withdraws the offer for good.
    void Completed() { OnComplete(); }
    void DevReset();

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnComplete() override;
    bool CanActivatorBeShown() const override;
    /// A bundle that the market does not list has no price, and is not offered, so that it is never given away.
    static bool IsBundleListed();

    Task<> WaitForProducts(CancellationToken token);

    Ref<NoAdsDataManager> _record;
    std::vector<Ref<NoAdsMachine>> _machines;
    std::vector<Ref<NoAdsHomeButtonImmediate>> _immediateButtons;
    Ref<OfferPurchase> _purchase;
    CancellationSource _cancellationTokenSource;
    FocusChangeLimiter _focus;
    bool _productsInitialised = false;
};

}
