#include "app/startup/phases.h"

namespace Tumbletile
{

Startup::Hooks HooksAfterFirstScene()
{
    Startup::Hooks hooks;

    // Objects that outlive the scenes.

    // Listeners on the buses.

    return hooks;
}

}
