#pragma once

#include "analytics/api/analytics_enums.h"
#include "analytics/api/parameter.h"
#include "analytics/providers/analytics_config.h"
#include "runtime/event.h"

namespace Tumbletile
{

class IFacebookManager;
class IModuleStatus;
class IRemoteConfig;

namespace AnalyticsSystem
{
class IProvider;
class Manager;
}

/// How the game talks to analytics. The events themselves are in the *_events.h files beside this one; unless one says
/// that it is cached, it does nothing before `Initialize`.
namespace Analytics
{

constexpr double DollarsToMicroDollars = 1000000.0;
constexpr float NetRevenueMultiplier = 0.7f;

/// Only the first call does anything.
void Initialize(IRemoteConfig& remoteConfig, IFacebookManager* facebookManager,
                const AnalyticsSystem::AnalyticsConfig& config = {});
void Dispose();

bool ManagerExists();
bool IsReady();

/// These are null or empty before `Initialize`.
AnalyticsSystem::Manager* GetManager();
IModuleStatus* ModuleSatatusProvider();
std::vector<AnalyticsSystem::IProvider*> NotInitializedProviders();

void SendEvent(const std::string& group, const std::string& name, Parameters parameters = {});
void SetUserProperty(const std::string& name, const std::string& value);

/// The one-word form of an event, for services that cannot filter by parameter.
void SendDuplicated(const std::string& group, const std::string& name);

/// Holds the event back until `Initialize`, if that is still to come.
void SendOrCacheEvent(const std::string& group, const std::string& name, Parameters parameters = {});

/// Runs a call into a service that bypasses the manager. Its failure is logged, and never costs the player anything.
void SendDirectly(const std::function<void()>& call);

void SetAnalyticSampleRateUserProperty(bool analyticsEnabled);

/// Where the player is, which the advertising events report.
AppScreen CurrentAppScreen();
void SetCurrentAppScreen(AppScreen screen);
Tumbletile::GameMode CurrentGameMode();
void SetCurrentGameMode(Tumbletile::GameMode mode);

Event<>& OnDispose();
Event<AppScreen>& OnShowScreen();
Event<GameEvent>& OnGame();

}
}
