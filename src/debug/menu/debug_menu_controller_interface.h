#pragma once

#include "runtime/event.h"

namespace Tumbletile
{

/// Decides whether this device may use the whole debug menu.
class IDebugMenuController
{
public:
    virtual ~IDebugMenuController() = default;

    /// Raised with the first answer of `IsEnabled`, and whenever a later one differs.
    Event<bool> OnStatusChanged;

    virtual bool IsEnabled() = 0;
    /// Told of each guarded attempt to open the menu.
    virtual void OnMenuOpenAttempt() {}
};

}
