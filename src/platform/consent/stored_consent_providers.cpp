/*
 * Keeps a yes or no consent in the data cache and in memory, and announces changes through events.
 * Initialize takes over an old answer or restores the stored one, then lets the subclass act, for
 * example by asking the plug-in for a form. Later changes go through Answer, which updates memory
 * and cache before listeners run.
 */
#include "platform/consent/stored_consent_providers.h"

#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_bridge.h"
#include "platform/consent/consent_migrators.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

bool AConsentProvider::IsDataInitialized() const
{
    return DataCache::HasData(_key);
}

bool AConsentProvider::Initialize(bool isTermsFirstLaunch)
{
    // This must be read before Answer writes the key, or the first launch would look like a later
    // one.
    const bool isFirstLaunch = !IsDataInitialized();
    // The test is whether an old answer exists, not what it was: a migrated no is stored as 0 and
    // counts as answered.
    if (const auto migrated = isFirstLaunch ? _migrate() : std::nullopt)
    {
        Answer(*migrated);
        Debug::LogFormat("{0} data migrated. Old value: {1}", Name(), *migrated);
        return true;
    }
    _isGiven = DataCache::GetInt(_key) == 1;
    // Unanswered only when the terms are on their first launch and this key holds nothing. If
    // either is false, the consent panel has no open question here.
    _isAnswered = !isTermsFirstLaunch || !isFirstLaunch;
    OnAfterInitialization(isFirstLaunch);
    return isFirstLaunch;
}

void AConsentProvider::GiveConsent()
{
    if (_isGiven)
        return;
    Debug::Log(Name() + ": Consent Given");
    Answer(true);
    OnConsentGiven.InvokeGuarded();
}

void AConsentProvider::Answer(bool isGiven)
{
    _isGiven = isGiven;
    _isAnswered = true;
    DataCache::SaveInt(_key, isGiven ? 1 : 0);
}

void AConsentProvider::SaveData() const
{
    DataCache::SaveInt(_key, _isGiven ? 1 : 0);
}

std::string AConsentProvider::Name() const
{
    return TypeName(typeid(*this));
}

TermsConsentProvider::TermsConsentProvider() : AConsentProvider("consent3_terms", ConsentMigrators::MigrateV2Terms) {}

ATargetedAdsConsentProvider::ATargetedAdsConsentProvider()
    : AConsentProvider("targeted_ads", ConsentMigrators::MigrateV2TargetedAds)
{
}

void ATargetedAdsConsentProvider::WithdrawConsent()
{
    Debug::Log(Name() + ": Consent Withdrawn");
    Answer(false);
    OnConsentWithdrawn.InvokeGuarded();
}

void ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(bool)
{
    ConsentBridge::Instance().LoadAndShowConsentFormIfRequired({}, {});
}

void OptOutWithRequestConsentProvider::OnAfterInitialization(bool isFirstLaunch)
{
    ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(isFirstLaunch);
    // Limiting this to the first launch preserves a withdrawal: it stores 0 under the key, so the
    // next launch finds data and skips this call.
    if (isFirstLaunch)
        GiveConsent();
}

}
