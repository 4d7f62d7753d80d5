#include "app_core/backend/firebase_core.h"

#include "analytics/firebase/firebase_analytics.h"
#include "app_core/backend/firebase_core_behaviour.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/backend/firebase_installations.h"
#include "app_core/backend/remote_config.h"
#include "app_core/events/event_manager.h"
#include "device/backend/backend_app.h"
#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"

namespace Tumbletile
{

namespace
{

constexpr auto ProductionLogLevel = Device::BackendLogLevel::Assert;
constexpr auto DevelopmentLogLevel = Device::BackendLogLevel::Debug;
constexpr double ReadyPollSeconds = 0.1;

/// A check that throws counts as a failed one, or the player would wait at the splash screen for ever.
Task<Device::DependencyStatus> CheckDependencies()
{
    try
    {
        co_return co_await Device::BackendApp::Get().CheckAndFixDependenciesAsync();
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
    }
    co_return Device::DependencyStatus::UnavailableOther;
}

}

void FirebaseCore::Initialize()
{
    Instance().InitializeAsync().Forget();
}

Task<> FirebaseCore::AfterSceneLoad()
{
    while (!Instance().IsReady())
        co_await DelayRealtime(ReadyPollSeconds);
    CreatePersistentObject("FirebaseCore - FirebaseCoreBehaviour")->Add<FirebaseCoreBehaviour>();
}

bool FirebaseCore::CanProceedToGameplay() const
{
    return _remoteConfigMediator.CanProceedToGameplay();
}

Task<> FirebaseCore::InitializeAsync()
{
    const bool isDevelopment = Application::IsEditor() || Debug::IsDebugBuild();
    Device::BackendApp::Get().SetLogLevel(isDevelopment ? DevelopmentLogLevel : ProductionLogLevel);
    const auto dependencies = co_await CheckDependencies();
    if (dependencies != Device::DependencyStatus::Available)
        Debug::Log(Format("[Firebase Core] Could not resolve all Firebase dependencies: {0}", dependencies));
    _isReady = true;

    co_await FirebaseCrashlytics::Instance().InitializeAsync(*this);
    co_await FirebaseAnalytics::Instance().Initialize(*this);
    co_await _remoteConfigMediator.InitializeRemoteConfigAsync(RemoteConfig::Instance(), FirebaseAnalytics::Instance(),
                                                               EventManager::Instance());
    co_await FirebaseInstallations::Instance().InitializeAsync();
}

}
