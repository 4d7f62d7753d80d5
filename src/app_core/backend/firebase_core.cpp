#include "app_core/backend/firebase_core.h"

#include "analytics/attribution/remote_config_mediator_interface.h"
#include "analytics/firebase/firebase_analytics_interface.h"
#include "app_core/backend/firebase_core_behaviour.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/backend/firebase_installations.h"
#include "app_core/backend/remote_config.h"
#include "app_core/events/event_manager.h"
#include "app_core/modules/service_locator.h"
#include "device/backend/backend_app.h"
#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

namespace
{

using AnalyticsLocator = MainLib::ServiceLocator<IFirebaseAnalytics>;
using MediatorHolder = MainLib::ServiceLocator<IAppsflyerRemoteConfigMediator>;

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

FirebaseCore& FirebaseCore::Instance()
{
    static FirebaseCore instance;
    return instance;
}

void FirebaseCore::Initialize()
{
    Instance().InitializeAsync().Forget();
}

Task<> FirebaseCore::AfterSceneLoad()
{
    while (!Instance().IsReady())
        co_await DelayRealtime(ReadyPollSeconds);
    const auto object = SceneObject::Create("FirebaseCore - FirebaseCoreBehaviour");
    object->MakePersistent();
    object->Add<FirebaseCoreBehaviour>();
}

bool FirebaseCore::CanProceedToGameplay() const
{
    const auto* mediator = MediatorHolder::Instance();
    return _hasReleasedFetch || (mediator && mediator->CanProceedToGameplay());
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
    if (auto* analytics = AnalyticsLocator::Instance())
        co_await analytics->Initialize(*this);
    co_await InitializeRemoteConfigAsync();
    co_await FirebaseInstallations::Instance().InitializeAsync();
}

Task<> FirebaseCore::InitializeRemoteConfigAsync()
{
    IRemoteConfig& remoteConfig = RemoteConfig::Instance();
    auto* mediator = MediatorHolder::Instance();
    auto* analytics = AnalyticsLocator::Instance();
    if (mediator && analytics)
    {
        co_await mediator->InitializeRemoteConfigAsync(remoteConfig, *analytics, EventManager::Instance());
        co_return;
    }
    co_await remoteConfig.InitializeAsync();
    _hasReleasedFetch = true;
    remoteConfig.BringOnlineAsync().Forget();
}

void SetAnalyticsUserProperty(std::string_view name, std::string value)
{
    if (auto* analytics = AnalyticsLocator::Instance())
        analytics->SetUserPropertyAsync(std::string(name), std::move(value));
}

}
