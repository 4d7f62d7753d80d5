#pragma once

#include "platform/consent/consent_provider_interface.h"

namespace Tumbletile
{

/// The advertising consent of European players, which the consent plug-in asks for and stores. A failure or a time-out
/// counts as an answer, so that the game can always start.
class UmpConsentProvider final : public IWithdrawableConsentProvider
{
public:
    static constexpr double TimeoutSeconds = 7;
    static constexpr const char* DataKey = "google_consent_data";

    bool IsConsentGiven() const override;
    bool IsConsentAnswered() const override { return _isAnswered; }
    bool IsDataInitialized() const override;
    bool Initialize(bool isTermsFirstLaunch) override;
    void GiveConsent() override;

    ConsentType GetConsentType() const override { return ConsentType::Ump; }

    /// Only the plug-in's form can take this consent back.
    void WithdrawConsent() override {}
    Task<> ShowConsentForm(std::function<void()> onFormDismissed, OnFailure onFailure) override;

private:
    void RequestConsent();
    Task<> TimeOutRequest();
    void ShowFormIfRequired();
    void MarkConsentGiven();
    void MarkAnswered();

    Task<> _requestTimeout;
    bool _isAnswered = false;
};

}
