/*
 * Attaches a call tracker to each bus as the locator announces it, and finds trackers by the
 * family's marker type. `SetupMediatorTrackers` has to run before the buses of interest are
 * registered.
 */
#include "foundation/mediator/mediator_locator_debugger.h"

#include "foundation/mediator/mediator_locator.h"

#include <map>
#include <typeindex>

namespace Tumbletile
{

namespace
{

std::map<std::type_index, MediatorEventCallTracker>& EventTrackerLocator()
{
    static std::map<std::type_index, MediatorEventCallTracker> trackers;
    return trackers;
}

void ResolveOrRegisterDelegate(IMediator& bus)
{
    // `try_emplace` leaves an existing tracker untouched and reports false, which becomes the
    // exception.
    if (!EventTrackerLocator().try_emplace(bus.MessagesType(), bus).second)
    {
        throw InvalidOperationException("Service of type MediatorEventCallTracker<" + FullTypeName(bus.MessagesType()) +
                                        "> has already been registered.");
    }
}

}

void MediatorLocatorDebugger::SetupMediatorTrackers()
{
    auto& onRegistered = MediatorLocator::Locator().OnServiceRegistered;
    // Removing first keeps a repeated setup from subscribing twice; the second call for one bus
    // would throw.
    onRegistered.Remove(&ResolveOrRegisterDelegate);
    onRegistered.Add(&ResolveOrRegisterDelegate);
}

const MediatorEventCallTracker* MediatorLocatorDebugger::Resolve(const std::type_info& family)
{
    const auto tracker = EventTrackerLocator().find(family);
    return tracker == EventTrackerLocator().end() ? nullptr : &tracker->second;
}

}
