#pragma once

#include "platform/consent/consent_provider_interface.h"

namespace Tumbletile
{

/// Holds the consents that the game needs before it may run.
class IConsentManager
{
public:
    virtual ~IConsentManager() = default;

    /// The advertising consent has been answered.
    virtual bool CanProceedToGameplay() const = 0;
    virtual IWithdrawableConsentProvider& Ads() const = 0;
};

}
