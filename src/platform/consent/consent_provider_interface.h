#pragma once

#include "runtime/enum_names.h"
#include "runtime/event.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// How the advertising consent is asked for.
enum class ConsentType
{
    None,
    Ump,
    TargetedAds,
};
TUMBLETILE_ENUM_NAMES(ConsentType, None, Ump, TargetedAds);

/// One consent of the player.
class IConsentProvider
{
public:
    virtual ~IConsentProvider() = default;

    Event<> OnConsentGiven;

    virtual bool IsConsentGiven() const = 0;
    virtual bool IsConsentAnswered() const = 0;

    /// Something is stored for this consent.
    virtual bool IsDataInitialized() const = 0;

    /// Restores the answer. Returns whether this is the provider's first launch.
    virtual bool Initialize(bool isTermsFirstLaunch) = 0;
    virtual void GiveConsent() = 0;
};

/// A consent that the player can take back.
class IWithdrawableConsentProvider : public virtual IConsentProvider
{
public:
    using OnFailure = std::function<void(const std::string& error)>;

    Event<> OnConsentWithdrawn;

    virtual ConsentType GetConsentType() const = 0;
    virtual void WithdrawConsent() = 0;

    /// Opens the privacy options, if the provider has a form. The task ends when there is no more to wait for: at once
    /// without a form, and else with its answer or its time-out.
    virtual Task<> ShowConsentForm(std::function<void()> onFormDismissed, OnFailure onFailure) = 0;
};

}
