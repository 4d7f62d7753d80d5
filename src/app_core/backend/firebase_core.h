#pragma once

#include "analytics/attribution/appsflyer_remote_config_mediator.h"
#include "foundation/singletons/singleton.h"

namespace Tumbletile
{

/// The backend as its services see it.
class IFirebaseCore
{
public:
    virtual ~IFirebaseCore() = default;

    /// The dependency check has ended. The remote defaults may not be set yet.
    virtual bool IsReady() const = 0;
    /// The first remote fetch has been released.
    virtual bool CanProceedToGameplay() const = 0;
    virtual Task<> InitializeAsync() = 0;
};

/// Brings up the backend's services in order: crash reports, analytics, remote configuration, installations.
class FirebaseCore final : public IFirebaseCore, public Singleton<FirebaseCore>
{
public:
    /// Start-up hook before the first scene: starts the chain.
    static void Initialize();
    /// Start-up hook: once the backend is ready, keeps the crash report's network, focus and quit keys up to date.
    static Task<> AfterSceneLoad();

    bool IsReady() const override { return _isReady; }
    bool CanProceedToGameplay() const override;
    Task<> InitializeAsync() override;

private:
    AppsflyerRemoteConfigMediator _remoteConfigMediator;
    bool _isReady = false;
};

}
