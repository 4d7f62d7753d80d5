#pragma once

#include "app_core/modules/module_status.h"
#include "runtime/event.h"

#include <string>
#include <vector>

namespace Tumbletile
{

struct Subscription;

/// The VIP subscription, as the other modules see it.
class IVip : public virtual IModuleStatus
{
public:
    /// The product's id, and whether the purchase was restored.
    Event<const std::string&, bool> OnVipGranted;
    /// Raised when the market has become ready, or has failed.
    Event<> OnVipStatusReady;

    virtual bool IsActive() const = 0;
    virtual const std::vector<Subscription>& GetAllSubscriptions() const = 0;
    /// Those that the player holds, also if they do not remove the ads.
    virtual std::vector<Subscription> GetActiveSubscriptions() const = 0;
};

}
