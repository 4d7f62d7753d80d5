/*
 * Gives local backend calls their delay and their configurable failures, through one coroutine
 * that both entry points share.
 */
#include "device/backend/backend_call.h"

#include "device/later.h"
#include "device/settings.h"

namespace Tumbletile::Device
{

namespace
{

// The key is taken by value because it is read after the wait, when a caller's temporary would be
// gone.
Task<> Answer(std::string faultKey, float seconds)
{
    const TaskSource<> answered;
    Later([answered] { answered.SetResult(); }, seconds);
    co_await answered;
    if (Settings::IsOn(faultKey))
        throw BackendException("The backend refused the call (" + faultKey + ").");
}

}

Task<> BackendCall(std::string faultKey)
{
    return Answer(std::move(faultKey), 0);
}

Task<> BackendRequest(std::string faultKey)
{
    // The fault setting is checked in here, so its exception comes before the offline one.
    co_await Answer(std::move(faultKey), Settings::Get("backend_delay", 0.1f));
    if (!Settings::Online())
        throw BackendException("The backend cannot be reached.");
}

}
