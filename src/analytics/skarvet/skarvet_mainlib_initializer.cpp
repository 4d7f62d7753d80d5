/*
 * Starts the analytics service in two steps: the bus is registered first, and after the first
 * scene the keys are chosen and the bridge, the adapter and a waiting task are made. What a
 * fetched remote configuration says goes into two stored values, which the start-up reads to pick
 * the environment and to decide whether to run. Everything made here is held by one state object
 * for the rest of the program.
 */
#include "analytics/skarvet/skarvet_mainlib_initializer.h"

#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/skarvet/skarvet_general_adapter.h"
#include "analytics/skarvet/skarvet_mainlib_event_bridge.h"
#include "analytics/skarvet/skarvet_settings.h"
#include "app_core/backend/remote_config.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/events/event_manager.h"
#include "debug/test_device/test_device.h"
#include "engine/host/application.h"
#include "foundation/cache/data_cache.h"
#include "foundation/mediator/mediator_locator.h"
#include "foundation/utilities/task_extensions.h"
#include "runtime/json_fields.h"

namespace Tumbletile
{

namespace
{

std::string OrSetting(const std::string& configured, std::string (*setting)())
{
    return configured.empty() ? setting() : configured;
}

}

void SkarvetData::Fields(JsonFields& field)
{
    field("ShouldInitialize", ShouldInitialize);
    field("IsProd", IsProd);
}

SkarvetMainlibInitializer::State& SkarvetMainlibInitializer::TheState()
{
    // The object is allocated and never deleted, so the bridge and the adapter are not torn down
    // among the other statics at exit.
    static State& state = *new State;
    return state;
}

void SkarvetMainlibInitializer::AfterAssembliesLoaded()
{
    // Has to come before AfterSceneLoad, which resolves this bus and hands it to the bridge.
    MediatorLocator::TryRegister<ISkarvetEvent>(true, true);
}

std::string SkarvetMainlibInitializer::ProductionApiKey()
{
    return OrSetting(AppDeclinationManager::Current()->skarvetProdApiKey, SkarvetSettings::ApiKey);
}

std::string SkarvetMainlibInitializer::ProductionHmacKey()
{
    return OrSetting(AppDeclinationManager::Current()->skarvetProdHMacKey, SkarvetSettings::HmacKey);
}

std::string SkarvetMainlibInitializer::StagingApiKey()
{
    // Unlike the production keys, these have no fallback in the settings: if either is empty on a
    // test device set to staging, ShouldInitialize refuses the start.
    return AppDeclinationManager::Current()->skarvetStagingApiKey;
}

std::string SkarvetMainlibInitializer::StagingHmacKey()
{
    return AppDeclinationManager::Current()->skarvetStagingHMacKey;
}

float SkarvetMainlibInitializer::LevelIndex()
{
    // The adapter receives this as a function, so the count can be read when it is needed instead
    // of being fixed at start-up.
    const auto customEvents = CustomEventLib::Instance();
    return customEvents ? static_cast<float>(customEvents->TotalEndGame()) : 0.0f;
}

void SkarvetMainlibInitializer::AfterSceneLoad()
{
    if (Application::IsEditor())
        return;
    // Subscribed before the check below can return, so a launch with the service switched off
    // still stores the next configuration and can be switched on again by it.
    RemoteConfig::Instance().OnConfigFetched.Add(&SkarvetMainlibInitializer::AdjustSavedValueFromConfig);
    const auto [apiKey, hmacKey] = GetApiAndHmacKeys();
    if (!ShouldInitialize(apiKey, hmacKey))
        return;

    State& state = TheState();
    Mediator<ISkarvetEvent>* bus = MediatorLocator::Resolve<ISkarvetEvent>();
    state.bridge = std::make_unique<SkarvetMainlibEventBridge>(*bus, EventManager::Instance());
    // The mode decides only about the adapter. With `None`, or `Special` without a setup, the
    // bridge, the waiting task and the initialised flag are the same as in the other cases.
    switch (AppDeclinationManager::Current()->skarvetMode)
    {
    case SkarvetMode::General:
        state.adapter = std::make_unique<SkarvetGeneralAdapter>(*bus, &LevelIndex, apiKey, hmacKey);
        break;
    case SkarvetMode::Special:
        if (state.specialSetup)
            state.specialSetup(*bus, &LevelIndex, apiKey, hmacKey);
        break;
    case SkarvetMode::None:
        break;
    }
    const IRemoteConfig& remoteConfig = RemoteConfig::Instance();
    // The task can outlive this call. The lambdas refer to the configuration object itself, not to
    // anything local to this function.
    FireAndForget(ExtendedInit(
        bus, [&remoteConfig](int delay) { return remoteConfig.IsReadyAsync(delay); },
        [&remoteConfig](const std::string& key) { return remoteConfig.GetString(key); }));
    state.isInitialized = true;
}

std::pair<std::string, std::string> SkarvetMainlibInitializer::GetApiAndHmacKeys()
{
    // The state keeps the choice as made, so Environment() reports staging even where the device
    // check below leads to the production keys.
    TheState().environment = SelectEnvironment(AppDeclinationManager::Current()->skarvetEnvironment);
    // A staging choice on an ordinary device still uses the production keys.
    if (TheState().environment == SkarvetEnvironment::Staging && TestDevice::Instance().IsEnabled())
        return {StagingApiKey(), StagingHmacKey()};
    return {ProductionApiKey(), ProductionHmacKey()};
}

SkarvetEnvironment SkarvetMainlibInitializer::SelectEnvironment(SkarvetEnvironment environment)
{
    // A stored value overrides the per-app one. 0 and 1 are the numbers AdjustSavedValueFromConfig
    // writes; any other number falls back to the argument.
    if (!DataCache::HasData(EnvironmentKey))
        return environment;
    switch (DataCache::GetInt(EnvironmentKey))
    {
    case 0:
        return SkarvetEnvironment::Staging;
    case 1:
        return SkarvetEnvironment::Production;
    default:
        return environment;
    }
}

bool SkarvetMainlibInitializer::ShouldInitialize(const std::string& apiKey, const std::string& hmacKey)
{
    if (apiKey.empty() || hmacKey.empty())
        return false;
    // Without a stored value the service runs; once there is one, only 1 lets it run.
    return !DataCache::HasData(ShouldInitializeKey) || DataCache::GetInt(ShouldInitializeKey) == 1;
}

void SkarvetMainlibInitializer::AdjustSavedValueFromConfig()
{
    const auto data = RemoteConfig::Instance().Deserialize<SkarvetData>(SkarvetData::RemoteConfigKey, "NOTAG");
    // A configuration without this entry clears both values, which brings back the defaults: the
    // service on and the per-app environment.
    if (!data)
    {
        DataCache::RemoveData(ShouldInitializeKey);
        DataCache::RemoveData(EnvironmentKey);
        return;
    }
    DataCache::SaveInt(ShouldInitializeKey, data->ShouldInitialize ? 1 : 0);
    DataCache::SaveInt(EnvironmentKey, data->IsProd ? 1 : 0);
}

std::string SkarvetMainlibInitializer::CleanRemoteValue(std::string value)
{
    // Tested before the quotes come off, so only a truly empty value becomes "default"; two quotes
    // with nothing between them come out as empty text.
    if (value.empty())
        return "default";
    // A lone quote is both the first and the last character; it is kept.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::pair<std::string, std::string> SkarvetMainlibInitializer::SkarvetClientInitExtended(
    const std::function<std::string(const std::string&)>& getString)
{
    return {CleanRemoteValue(getString("ab_test_name")), CleanRemoteValue(getString("variation_id"))};
}

Task<> SkarvetMainlibInitializer::ExtendedInit(Mediator<ISkarvetEvent>* bus, std::function<Task<>(int)> isReady,
                                               std::function<std::string(const std::string&)> getString)
{
    // The bus pointer and both functions are taken by value, so they live in the coroutine's frame
    // across this wait. The values are read only afterwards, when the configuration has had its
    // chance to arrive.
    co_await isReady(100);
    const auto [name, group] = SkarvetClientInitExtended(getString);
    bus->Raise(SkarvetGeneralClientInitExtended{.AbTestName = name, .AbTestGroup = group});
}

}
