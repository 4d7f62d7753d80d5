/*
 * Holds the one analytics manager and offers free functions that reach it. Initialize builds the
 * manager with its providers and trackers, then sends what SendOrCacheEvent has stored; Dispose
 * takes trackers and manager down. Outside that span SendEvent and SetUserProperty drop their
 * calls. The current screen, the mode and the event objects share the same state but do not depend
 * on the manager, so they work before Initialize and outlast Dispose.
 */
#include "analytics/api/analytics.h"

#include "analytics/providers/facebook_provider.h"
#include "analytics/providers/firebase_name_rules.h"
#include "analytics/providers/firebase_provider.h"
#include "analytics/providers/manager.h"
#include "analytics/trackers/app_focus_tracker.h"
#include "analytics/trackers/playtime_tracker.h"
#include "analytics/trackers/remote_config_variation.h"
#include "device/backend/crash_reporter.h"
#include "device/system_info.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"

namespace Tumbletile::Analytics
{
namespace
{

using namespace AnalyticsSystem;

// One held-back call of SendOrCacheEvent, stored by value so that it stays whole until Initialize
// sends it.
struct CacheableEventData
{
    std::string group;
    std::string eventId;
    Parameters parameters;
};

struct State
{
    std::unique_ptr<Manager> manager;
    // Kept so that Dispose can destroy them before the manager whose pointer they were given.
    std::vector<Ref<SceneObject>> trackers;
    // Grows only while there is no manager, and is sent in the order of arrival.
    std::vector<CacheableEventData> cachedEvents;
    AppScreen screen = AppScreen::Game;
    Tumbletile::GameMode mode = Tumbletile::GameMode::Default;
    Event<> onDispose;
    Event<AppScreen> onShowScreen;
    Event<GameEvent> onGame;
};

State& Shared()
{
    // Built on the first call, so code that runs during static initialization also finds a
    // complete state.
    static State state;
    return state;
}

// The config can switch off either provider, and Facebook also needs its manager, so a null
// pointer leaves it out. The list may end up empty.
Manager::Providers MakeProviders(IFacebookManager* facebookManager, const AnalyticsConfig& config)
{
    Manager::Providers providers;
    if (config.initializeFirebaseProvider)
        providers.push_back(std::make_shared<FirebaseProvider>());
    if (facebookManager && config.initializeFacebookProvider)
        providers.push_back(std::make_shared<FacebookProvider>(*facebookManager));
    return providers;
}

Ref<SceneObject> NewTrackerObject(std::string name)
{
    return Shared().trackers.emplace_back(CreatePersistentObject(std::move(name)));
}

}

void Initialize(IRemoteConfig& remoteConfig, IFacebookManager* facebookManager, const AnalyticsConfig& config)
{
    auto& state = Shared();
    // Dispose empties this pointer, so a later Initialize builds everything anew.
    if (state.manager)
        return;
    // Has to be stored before the lines below: the trackers take GetManager(), and SendEvent would
    // drop the cached events without it.
    state.manager =
        std::make_unique<Manager>(Device::SystemInfo::DeviceUniqueIdentifier(), config,
                                  Configuration::Follow(remoteConfig), MakeProviders(facebookManager, config));
    NewTrackerObject("Analytics Auto Tracker")->Add<PlaytimeTracker>(GetManager());
    NewTrackerObject("Analytics App Focus Tracker")->Add<AppFocusTracker>(GetManager());
    NewTrackerObject("Analytics Remote Config Variation")->Add<RemoteConfigVariation>(remoteConfig, GetManager());
    Device::CrashReporter::Get().Log("Anltcs init");

    if (!state.cachedEvents.empty())
        Device::CrashReporter::Get().Log("Anltcs sending cached events");
    // The exchange empties the cache first and loops over the old list, so no event is sent twice
    // and its parameters can be moved out.
    for (auto& [group, eventId, parameters] : std::exchange(state.cachedEvents, {}))
        SendEvent(group, eventId, std::move(parameters));
}

// Trackers go before the manager they point to, and listeners are told last, when ManagerExists is
// already false. The screen, the mode and any events still cached stay as they are.
void Dispose()
{
    for (const auto& tracker : std::exchange(Shared().trackers, {}))
        tracker->DestroyNow();
    Shared().manager.reset();
    OnDispose().Invoke();
}

bool ManagerExists()
{
    return GetManager() != nullptr;
}

bool IsReady()
{
    // The manager can exist before it reports itself initialized, so both are asked; the first
    // test also keeps the second off a null pointer.
    return ManagerExists() && GetManager()->Inited();
}

Manager* GetManager()
{
    return Shared().manager.get();
}

IModuleStatus* ModuleSatatusProvider()
{
    return GetManager();
}

std::vector<IProvider*> NotInitializedProviders()
{
    return ManagerExists() ? GetManager()->NotInitializedProviders() : std::vector<IProvider*>();
}

void SendEvent(const std::string& group, const std::string& name, Parameters parameters)
{
    if (ManagerExists())
        GetManager()->SendEvent(group, name, std::move(parameters));
}

void SetUserProperty(const std::string& name, const std::string& value)
{
    if (ManagerExists())
        GetManager()->SetUserProperty(name, value);
}

void SendDuplicated(const std::string& group, const std::string& name)
{
    // A one-word form is made from analytics names, and some of them together pass the backend's limit (a fast
    // interstitial's impression on the game screen). The backend keeps the first characters of such a name; cutting
    // it here sends the same name without reporting each one as a fault.
    if (Config::SendDuplicatedSingleEvents)
        SendEvent(group, name.substr(0, FirebaseDataValidator::MaxEventNameLength));
}

// After Dispose events are stored again, until the next Initialize sends them.
void SendOrCacheEvent(const std::string& group, const std::string& name, Parameters parameters)
{
    if (ManagerExists())
        SendEvent(group, name, std::move(parameters));
    else
        Shared().cachedEvents.push_back({group, name, std::move(parameters)});
}

// Runs the call at once, so a lambda may capture the caller's locals by reference. Only exceptions
// derived from std::exception are caught here.
void SendDirectly(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
    }
}

void SetAnalyticSampleRateUserProperty(bool analyticsEnabled)
{
    SetUserProperty("game_analytics_sampling", ToText(analyticsEnabled));
}

AppScreen CurrentAppScreen()
{
    return Shared().screen;
}

void SetCurrentAppScreen(AppScreen screen)
{
    Shared().screen = screen;
}

Tumbletile::GameMode CurrentGameMode()
{
    return Shared().mode;
}

void SetCurrentGameMode(Tumbletile::GameMode mode)
{
    Shared().mode = mode;
}

Event<>& OnDispose()
{
    return Shared().onDispose;
}

Event<AppScreen>& OnShowScreen()
{
    return Shared().onShowScreen;
}

Event<GameEvent>& OnGame()
{
    return Shared().onGame;
}

}
