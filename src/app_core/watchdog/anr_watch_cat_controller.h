#pragma once

#include "foundation/singletons/singleton.h"
#include "runtime/task.h"

namespace Tumbletile
{

class IRemoteConfig;

/// Switches the watchdog over the main thread on and off, as remote configuration says.
class AnrWatchCatController : public Singleton<AnrWatchCatController>
{
public:
    static constexpr const char* RemoteConfigKey = "AnrWatchCatConfig";

    void Initialize(IRemoteConfig& remoteConfig);
    bool IsRunning() const { return _isRunning; }

    /// For the debug menu: while the watchdog runs, hangs the calling thread for a minute.
    void TestAnr() const;

private:
    Task<> ApplyRemoteConfigAsync();

    IRemoteConfig* _remoteConfig = nullptr;
    bool _isRunning = false;
};

}
