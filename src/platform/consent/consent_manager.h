#pragma once

#include "platform/consent/stored_consent_providers.h"

namespace Tumbletile
{

/// Holds the two consents that the game needs before it may run: the terms, and the advertising consent, whose kind
/// depends on the country.
class ConsentManager
{
public:
    Event<> OnTermsAccepted;

    /// Restores both answers on first use; a start-up hook does that before the first scene.
    static ConsentManager& Instance();

    IConsentProvider& Terms() { return _terms; }
    IWithdrawableConsentProvider& Ads() const { return *_ads; }

    bool AreTermsAccepted() const { return _terms.IsConsentGiven(); }
    bool CanProceedToGameplay() const { return _ads->IsConsentAnswered(); }

    /// A European player. This is not `ConsentUtilities::IsOptInUser`.
    bool IsOptInUser() const;

    void AcceptTermsAndTargetedAds();
    void AcceptTermsOnly();

    /// Opens the privacy options behind the loading screen. Only the European consent has them.
    Task<> ShowConsentForm(std::function<void()> onFormDismissed = {},
                           IWithdrawableConsentProvider::OnFailure onFailure = {});

private:
    ConsentManager();
    void SubscribeForAnalytics();

    TermsConsentProvider _terms;
    std::unique_ptr<IWithdrawableConsentProvider> _ads;
    bool _isSubscribedForAnalytics = false;
};

}
