#pragma once

#include "foundation/mediator/core_events.h"
#include "foundation/mediator/mediator.h"
#include "foundation/mediator/service_locator.h"

namespace Tumbletile
{

/// Keeps one bus for each family of messages.
class MediatorLocator
{
public:
    static MainlibCore::ServiceLocator<IMediator>& Locator();

    /// Start-up hook: makes the core bus, unless it exists.
    static void RegisterCoreMediator();

    /// Null until the core bus is registered.
    static Mediator<ICoreEvent>* CoreMediator();

    template <class Family>
    static bool TryRegister(bool throwIfExists, bool trackHistory)
    {
        return Locator().TryRegister(std::make_shared<Mediator<Family>>(trackHistory), throwIfExists);
    }

    /// Null when the family has no bus.
    template <class Family>
    static Mediator<Family>* Resolve()
    {
        return Locator().Resolve<Mediator<Family>>();
    }

    template <class Family>
    static Mediator<Family>& ResolveOrRegister(bool trackHistory = false)
    {
        if (!Resolve<Family>())
            TryRegister<Family>(true, trackHistory);
        return *Resolve<Family>();
    }

    template <class Family>
    static void Remove()
    {
        Locator().Remove<Mediator<Family>>();
    }
};

}
