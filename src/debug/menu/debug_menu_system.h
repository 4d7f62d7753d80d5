#pragma once

#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

/// The debug menu.
class DebugMenuSystem : public Singletons::SingletonBehaviour<DebugMenuSystem>
{
public:
    /// Counts repeated taps, and opens the menu when there have been enough.
    void OpenMenuWithProductionSecurity();
};

}
