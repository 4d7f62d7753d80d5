#pragma once

#include "app_core/declination/app_declination.h"
#include "runtime/task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tumbletile
{

struct ISkarvetEvent;
class IRemoteConfig;
class ISkarvetGeneralAdapter;
class SkarvetMainlibEventBridge;
template <class Family>
class Mediator;

/// What remote configuration says of the analytics service, for the next launch.
struct SkarvetData
{
    static constexpr const char* RemoteConfigKey = "SkarvetData";

    bool ShouldInitialize = true;
    bool IsProd = true;

    void Fields(class JsonFields& field);
};

/// Brings up the maker's own analytics service beside the service library's modules: its bus when the program has
/// loaded, and after the first scene the environment, the keys, the bridge of the service events and the adapter.
/// Two stored values, written from remote configuration, switch it off or to staging from the next launch on.
class SkarvetMainlibInitializer
{
public:
    static constexpr std::string_view ShouldInitializeKey = "SkarvetInitializeKey";
    static constexpr std::string_view EnvironmentKey = "SkarvetEnvironmentKey";
    static constexpr std::string_view Version = "6.5.0";

    using SpecialSetup =
        std::function<void(Mediator<ISkarvetEvent>&, std::function<float()>, const std::string&, const std::string&)>;

    static bool IsInitialized() { return TheState().isInitialized; }
    static SkarvetEnvironment Environment() { return TheState().environment; }
    /// The adapter factory of the `Special` mode; nothing in the game sets it.
    static void SetSpecialSkarvetSetup(SpecialSetup setup) { TheState().specialSetup = std::move(setup); }

    /// Start-up hooks.
    static void AfterAssembliesLoaded();
    static void AfterSceneLoad();

    static std::pair<std::string, std::string> GetApiAndHmacKeys();
    static bool ShouldInitialize(const std::string& apiKey, const std::string& hmacKey);
    static SkarvetEnvironment SelectEnvironment(SkarvetEnvironment environment);
    static void AdjustSavedValueFromConfig();
    static Task<> ExtendedInit(Mediator<ISkarvetEvent>* bus, std::function<Task<>(int)> isReady,
                               std::function<std::string(const std::string&)> getString);
    static std::pair<std::string, std::string> SkarvetClientInitExtended(
        const std::function<std::string(const std::string&)>& getString);
    /// "default" for an empty value; a value between two double quotes loses them.
    static std::string CleanRemoteValue(std::string value);

    /// The keys of each environment: the per-app configuration's, where the device's settings give none.
    static std::string ProductionApiKey();
    static std::string ProductionHmacKey();
    static std::string StagingApiKey();
    static std::string StagingHmacKey();

    /// The finished games, the level index of the records.
    static float LevelIndex();

private:
    struct State
    {
        bool isInitialized = false;
        SkarvetEnvironment environment = SkarvetEnvironment::Production;
        SpecialSetup specialSetup;
        std::unique_ptr<SkarvetMainlibEventBridge> bridge;
        std::unique_ptr<ISkarvetGeneralAdapter> adapter;
    };

    static State& TheState();
};

}
