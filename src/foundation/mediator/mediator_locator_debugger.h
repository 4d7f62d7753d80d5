#pragma once

#include "foundation/mediator/mediator_event_call_tracker.h"

#include <typeinfo>

namespace Tumbletile
{

/// Gives message buses a call tracker each, for the debug pages.
class MediatorLocatorDebugger
{
public:
    /// Every bus registered from now on gets a tracker.
    static void SetupMediatorTrackers();

    /// Null when the family's bus has no tracker.
    template <class Family>
    static const MediatorEventCallTracker* Resolve()
    {
        return Resolve(typeid(Family));
    }

private:
    static const MediatorEventCallTracker* Resolve(const std::type_info& family);
};

}
