#pragma once

#include "platform/consent/consent_provider_interface.h"

namespace Tumbletile
{

/// A consent whose yes or no the game stores itself.
class AConsentProvider : public virtual IConsentProvider
{
public:
    bool IsConsentGiven() const override { return _isGiven; }
    bool IsConsentAnswered() const override { return _isAnswered; }
    bool IsDataInitialized() const override;
    bool Initialize(bool isTermsFirstLaunch) override;

    /// Does nothing when the consent is already given.
    void GiveConsent() override;
    /// Stores the answer as it stands, given or not; for the consent debug page.
    void SaveData() const;

protected:
    using Migrator = std::optional<bool> (*)();

    AConsentProvider(std::string_view dataPrefsKey, Migrator migrate) : _key(dataPrefsKey), _migrate(migrate) {}

    /// Not called on the launch that migrates an answer.
    virtual void OnAfterInitialization([[maybe_unused]] bool isFirstLaunch) {}
    void Answer(bool isGiven);
    std::string Name() const;

private:
    std::string_view _key;
    Migrator _migrate;
    bool _isGiven = false;
    bool _isAnswered = false;
};

/// The acceptance of the terms of use and the privacy policy.
class TermsConsentProvider final : public AConsentProvider
{
public:
    TermsConsentProvider();
};

/// The consent to targeted ads, which has no form of its own.
class ATargetedAdsConsentProvider : public AConsentProvider, public IWithdrawableConsentProvider
{
public:
    ConsentType GetConsentType() const override { return ConsentType::TargetedAds; }
    void WithdrawConsent() override;
    Task<> ShowConsentForm(std::function<void()>, OnFailure) override { return CompletedTask(); }

protected:
    ATargetedAdsConsentProvider();
};

/// Only keeps the answer. Withdrawing through one resets the stored answer, whichever provider the country has.
class ConcreteWithdrawableConsentProvider final : public ATargetedAdsConsentProvider
{
};

/// At its start it also lets the consent plug-in show a form, should that want to.
class ATargetedAdsWithRequestConsentProvider : public ATargetedAdsConsentProvider
{
protected:
    void OnAfterInitialization(bool isFirstLaunch) override;
};

/// Unanswered until the player chooses on the consent panel.
class OptInWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider
{
};

/// Given on the first launch, until the player withdraws it.
class OptOutWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider
{
protected:
    void OnAfterInitialization(bool isFirstLaunch) override;
};

}
