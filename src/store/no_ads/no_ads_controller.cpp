/*
 * Decides when the remove-ads offer may show, and keeps its panels and buttons in step with the
 * configured products. Initialise makes the buttons that buy at once and starts a wait for the
 * inventory and the store. When the wait ends, the offer is completed if ads are already bought;
 * otherwise the buttons take their stored state and the products are filled in. Until then no
 * popup is allowed. The stored record carries the state from one popup to the next, and OnComplete
 * closes the offer both there and on screen.
 */
#include "store/no_ads/no_ads_controller.h"

#include "app_core/data/inventory.h"
#include "challenges/core/challenge_activator_panel.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/startup/duri_radi_durozav_controller.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/results/a_results_panel.h"
#include "store/catalogue/store_utility.h"
#include "store/no_ads/no_ads_data_manager.h"
#include "store/no_ads/no_ads_home_button_immediate.h"
#include "store/no_ads/no_ads_machine.h"
#include "store/no_ads/no_ads_properties.h"
#include "store/no_ads/no_ads_sale_items.h"
#include "store/purchase/offer_purchase.h"
#include "store/weekly_sale/sale_purchase.h"

namespace Tumbletile
{

Ref<NoAdsController> NoAdsController::Get()
{
    return World::Find<NoAdsController>();
}

bool NoAdsController::AreAdsBought()
{
    // The answer does not come from this controller's own record, so WaitForProducts can complete
    // an offer whose record is still open.
    return DuriRadiDurozavController::Get()->IsAnyNoAdsItemPurchased();
}

Ref<NoAdsProperties> NoAdsController::GetCastProperties()
{
    const auto properties = GameConfiguration::Get().noAdsSaleProperties.As<NoAdsProperties>();
    // The cast comes back empty when the configured settings are of another kind.
    if (!properties)
        throw InvalidOperationException("no ads Properties is null");
    return properties;
}

Ref<BaseChallengeProperties> NoAdsController::GetPropertiesFromConfiguration() const
{
    return GetCastProperties();
}

NoAdsController::NoAdsController(Wiring wiring)
    : BaseChallengeController(wiring.challenge),
      _record(GetDataManager().As<NoAdsDataManager>()),
      _machines(std::move(wiring.machines)),
      _purchase(std::move(wiring.purchase))
{
}

void NoAdsController::Initialise(Ref<ButtonScreenManager> homeButtonScreenManager,
                                 Ref<ButtonScreenManager> resultsButtonScreenManager)
{
    const NoAdsProperties& properties = *GetCastProperties();
    const auto view = DuriRadiDurozavView::Get();
    // Both of these buttons are optional: without a template none is made, and the rest of the
    // controller just walks a shorter list.
    if (const auto& button = properties.immediatelyHomeBuyButtonTemplate)
    {
        _immediateButtons.push_back(view->AddButtonToHome(button, properties.immediateBuyHomeButtonPlacement));
        _immediateButtons.back()->Initialise(this, homeButtonScreenManager, properties.immediateBuyHomeButtonPriority);
    }
    if (const auto& button = properties.immediatelyBuyResultsButtonResultsTemplate;
        button && view->ResultsSupportsChallengeButtons())
    {
        _immediateButtons.push_back(view->AddButtonToResults(button, properties.immediateBuyButtonResultsPlacement));
        _immediateButtons.back()->Initialise(this, resultsButtonScreenManager,
                                             properties.immediateBuyButtonResultsPriority);
    }

    BaseChallengeController::Initialise(homeButtonScreenManager, resultsButtonScreenManager);
    // Comes after the buttons are in _immediateButtons, so that they are switched off too. They
    // stay off until WaitForProducts has read the record.
    DisableButtonsOnScreen();
    UpdateDateData();
    SetCanProceedToGameplay(true);
}

void NoAdsController::UpdateDateData()
{
    // Closes the popup's gate again, since CanActivatorBeShown refuses while this is false.
    _productsInitialised = false;
    // The new source is in place before the old one is cancelled, so only the wait started below
    // holds a live token.
    std::exchange(_cancellationTokenSource, CancellationSource()).Cancel();
    StartRoutine(WaitForProducts(_cancellationTokenSource.Token()));
}

Task<> NoAdsController::WaitForProducts(CancellationToken token)
{
    co_await WaitUntil([] { return MainLib::Inventory::Instance() && StoreUtility::IsReady(); }, token);
    // Asked only after the inventory and the store are ready. A completed offer leaves
    // _productsInitialised false.
    if (AreAdsBought())
    {
        OnComplete();
        co_return;
    }
    _record->GetButtonsAreOn() ? EnableButtonsOnScreen(false) : DisableButtonsOnScreen();
    UpdateProducts();
    _productsInitialised = true;
}

void NoAdsController::UpdateProducts()
{
    // Runs again before each popup, panel or direct purchase, so the setup of machines and buttons
    // must bear repeating.
    const NoAdsSaleItems& offers = *GameConfiguration::Get().noAdsSaleItems;
    for (const auto& machine : _machines)
        machine->SetupViewNoAdsWithCoins(offers.noAdWithCoins, offers.IsFullscreenRemoveUser());
    for (const auto& button : _immediateButtons)
        button->SetUp(offers.noAd);
}

void NoAdsController::OnFocusGained()
{
    // The limiter decides whether this gain of focus is worth a new wait; it is told of losses as
    // well, in OnFocusLost.
    if (_focus.Admit(true, GetAppTime().CurrentInstant(), GetChallengeName()))
        UpdateDateData();
}

void NoAdsController::OnFocusLost()
{
    _focus.Admit(false, GetAppTime().CurrentInstant(), GetChallengeName());
}

bool NoAdsController::CanActivatorBeShown() const
{
    if (_record->GetIsCompleted())
        return false;
    if (!_productsInitialised)
    {
        // An interstitial that came before the products were ready is forgotten, so the popup
        // needs another one. This writes to the stored record although the method is const.
        _record->SetInterstitialShown(false);
        return false;
    }
    if (!GetProperties()->isEnabled)
    {
        Debug::Log(GetChallengeName() + " is disabled from RC so didnt show");
        return false;
    }
    if (!HasConnection())
    {
        Debug::Log(GetChallengeName() + " requires internet and we are not connected so didnt show");
        return false;
    }
    if (!IsBundleListed())
    {
        Debug::Log(GetChallengeName() + " has a bundle that the market does not list, so didnt show");
        return false;
    }
    // Both are needed. After a popup at level 30 the next show level is 50, so level 49 is
    // refused, and level 50 passes once a new interstitial has been recorded.
    return _record->GetInterstitialShown() && DataManager::Get()->GlobalLevelIndex() >= _record->GetNextShowLevel();
}

Ref<IPopup> NoAdsController::HandlePopupToShow()
{
    if (!CanActivatorBeShown())
        return nullptr;
    UpdateProducts();
    return GetActivatorPanel();
}

void NoAdsController::OnShowButtonClick()
{
    // The button can be on screen while the bundle is unlisted, so the check from
    // CanActivatorBeShown is repeated here.
    if (!IsBundleListed())
        return Debug::Log(GetChallengeName() + " has a bundle that the market does not list, so didnt show");
    UpdateProducts();
    ShowMainPanel();
}

bool NoAdsController::IsBundleListed()
{
    // Looks at the bundle with coins only. The product sold alone is checked by its own button,
    // which keeps an empty id when the market does not list it.
    return SalePurchase::ListedProduct(GameConfiguration::Get().noAdsSaleItems->noAdWithCoins.productId) != nullptr;
}

void NoAdsController::EnableButtonsOnScreen(bool ignoreRestrictions)
{
    BaseChallengeController::EnableButtonsOnScreen(ignoreRestrictions);
    for (const auto& button : _immediateButtons)
        button->EnableOnScreen(ignoreRestrictions);
}

void NoAdsController::DisableButtonsOnScreen()
{
    BaseChallengeController::DisableButtonsOnScreen();
    for (const auto& button : _immediateButtons)
        button->DisableOnScreen(false);
}

void NoAdsController::OnComplete()
{
    // Reached after a purchase and also whenever WaitForProducts finds the ads bought, so it must
    // be harmless to repeat.
    _record->SetButtonsAreOn(false);
    _record->SetIsCompleted(true);
    DisableButtonsOnScreen();
    CloseAllPanels(false);
}

void NoAdsController::DevReset()
{
    DisableButtonsOnScreen();
    _purchase->Rearm();
    _record->SetIsCompleted(false);
    _record->SetNextShowLevel(0);
    _record->SetInterstitialShown(false);
    _record->SetButtonsAreOn(false);
    // Comes last because the wait reads the record reset above. If the ads still count as bought,
    // it completes the offer again.
    UpdateDateData();
}

}
