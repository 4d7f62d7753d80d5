/*
 * Chooses the advertising consent by the player's region, restores it along with the terms, and
 * applies an acceptance to both. The terms are restored first, because whether they are still open
 * decides how the advertising consent starts. Later changes of the advertising consent are
 * reported to analytics for European players only.
 */
#include "platform/consent/consent_manager.h"

#include "analytics/api/application_events.h"
#include "app_core/modules/main_lib_config.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_utilities.h"
#include "platform/consent/ump_consent_provider.h"
#include "runtime/type_name.h"

namespace Tumbletile
{
namespace
{

template <class Provider>
std::unique_ptr<IWithdrawableConsentProvider> Create()
{
    Debug::Log("Creating consent provider: " + TypeName<Provider>());
    return std::make_unique<Provider>();
}

std::unique_ptr<IWithdrawableConsentProvider> CreateConsentProvider()
{
    // The European test comes first, so a player who passes both tests gets the UMP provider.
    if (ConsentUtilities::IsEuropeanUser())
        return Create<UmpConsentProvider>();
    if (ConsentUtilities::IsOptInUser())
        return Create<OptInWithRequestConsentProvider>();
    Debug::Log("Using default consent provider");
    return std::make_unique<OptOutWithRequestConsentProvider>();
}

}

ConsentManager& ConsentManager::Instance()
{
    static ConsentManager instance;
    return instance;
}

ConsentManager::ConsentManager() : _ads(CreateConsentProvider())
{
    // With migrated terms no panel will show, so the advertising consent must not wait for one.
    const bool isTermsFirstLaunch = _terms.Initialize(false) && !AreTermsAccepted();
    _terms.OnConsentGiven.Add([this] { OnTermsAccepted.InvokeGuarded(); });
    if (!_ads->Initialize(isTermsFirstLaunch))
        SubscribeForAnalytics();
}

bool ConsentManager::IsOptInUser() const
{
    // Other players with an opt-in provider give false here, so `SubscribeForAnalytics` adds
    // nothing for them.
    return ConsentUtilities::IsEuropeanUser();
}

void ConsentManager::AcceptTermsAndTargetedAds()
{
    // Asked before the terms are given below, so that their earlier state decides whether this
    // choice is sent.
    if (!_terms.IsDataInitialized())
        Analytics::SendConsentAnalytic(true);
    _ads->GiveConsent();
    _terms.GiveConsent();
    // Comes last, so that handlers added here miss the events that the two calls above may raise.
    SubscribeForAnalytics();
}

void ConsentManager::AcceptTermsOnly()
{
    if (!_terms.IsDataInitialized())
        Analytics::SendConsentAnalytic(false);
    _terms.GiveConsent();
    _ads->WithdrawConsent();
    SubscribeForAnalytics();
}

Task<> ConsentManager::ShowConsentForm(std::function<void()> onFormDismissed,
                                       IWithdrawableConsentProvider::OnFailure onFailure)
{
    // The provider tells the player of a failure only when somebody listens for it.
    if (!onFailure)
        onFailure = [](const std::string&) {};
    const Task<> opening = _ads->ShowConsentForm(onFormDismissed, onFailure);
    // An opening that is already over needs no loading screen, which would be created only to be
    // destroyed.
    if (opening.IsDone())
        co_return;
    const auto loadingScreen = Instantiate(MainLibConfig::Instance()->templates.mainlibLoadingScreen, nullptr);
    loadingScreen->MakePersistent();
    co_await WhenEnded(opening);
    loadingScreen->Destroy();
}

void ConsentManager::SubscribeForAnalytics()
{
    // Once only: a start with a stored answer and a later accept on the panel would otherwise count each change twice.
    if (!IsOptInUser() || _isSubscribedForAnalytics)
        return;
    _isSubscribedForAnalytics = true;
    _ads->OnConsentGiven.Add([] { Analytics::SendConsentSettingsAnalytic(true); });
    _ads->OnConsentWithdrawn.Add([] { Analytics::SendConsentSettingsAnalytic(false); });
}

}
