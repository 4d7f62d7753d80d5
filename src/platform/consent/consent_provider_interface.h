#pragma once

#include "runtime/event.h"

namespace Tumbletile
{

/// One consent of the player.
class IConsentProvider
{
public:
    virtual ~IConsentProvider() = default;

    Event<> OnConsentGiven;

    virtual bool IsConsentGiven() const = 0;
};

/// A consent that the player can take back.
class IWithdrawableConsentProvider : public virtual IConsentProvider
{
public:
    Event<> OnConsentWithdrawn;
};

}
