#include "app/startup/phases.h"

namespace Tumbletile
{

Startup::Hooks HooksBeforeFirstScene()
{
    Startup::Hooks hooks;

    // Configuration and preloaded assets.

    // Language and consent.

    // The backend chain, which reads all of the above.

    return hooks;
}

}
