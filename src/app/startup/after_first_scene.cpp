#include "app/startup/phases.h"

#include "app/wiring/storage_notices.h"

namespace Tumbletile
{

Startup::Hooks HooksAfterFirstScene()
{
    Startup::Hooks hooks;

    // Objects that outlive the scenes.
    hooks.push_back(ConnectStorageNotices);

    // Listeners on the buses.

    return hooks;
}

}
