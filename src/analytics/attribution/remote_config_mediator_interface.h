#pragma once

#include "runtime/task.h"

namespace Tumbletile
{

class IEventManager;
class IFirebaseAnalytics;
class IRemoteConfig;

/// Holds the first remote fetch, and with it gameplay, back until the install campaign is known.
class IAppsflyerRemoteConfigMediator
{
public:
    virtual ~IAppsflyerRemoteConfigMediator() = default;

    virtual bool CanProceedToGameplay() const = 0;

    /// Ends once the remote defaults are set. It releases the fetch, on the main thread, then or later.
    virtual Task<> InitializeRemoteConfigAsync(IRemoteConfig& remoteConfig, IFirebaseAnalytics& analytics,
                                               IEventManager& eventManager) = 0;
};

}
