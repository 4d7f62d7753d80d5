/*
 * Starts the support desk's client for the current culture, as a new anonymous user.
 */
#include "platform/support/zendesk_main_variant.h"

#include "runtime/culture.h"

namespace Tumbletile
{

void ZendeskMainVariant::Init()
{
    // The order matters: the second check also clears the stored user, which must not happen
    // during a running start.
    if (_initialization.IsDone() && !IsUserAuthenticatedBefore())
        _initialization = Device::SupportDesk::Get().Initialize(_settings, Culture::Current().name);
}

bool ZendeskMainVariant::IsUserAuthenticatedBefore() const
{
    Device::SupportDesk::Get().ClearStoredUser();
    return false;
}

}
