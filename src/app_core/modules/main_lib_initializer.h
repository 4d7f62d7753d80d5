#pragma once

#include "app_core/modules/module_info.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "runtime/event.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

class MainLibConfig;

/// Starts the service library's modules in order once the backend is ready, and tells when gameplay may begin. It
/// lives in the first scene, whose splash screen calls `CollectModules` and `Initialize`.
class MainLibInitializer : public Singletons::SingletonBehaviour<MainLibInitializer>
{
public:
    static constexpr std::string_view VersionKey = "ml-version";
    static constexpr std::string_view ModulesKey = "ml-errors";

    using ModuleMap = OrderedMap<std::string, std::shared_ptr<ModuleInfo>>;

    struct Wiring
    {
        /// Calls `AddModule` for each module, in the order in which they start.
        std::function<void(MainLibInitializer&)> moduleTable;
        bool initializeOnAwake = true;
    };

    explicit MainLibInitializer(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Raised when the synchronous modules have been started.
    Event<> OnInitialized;
    /// Raised when the asynchronous ones have been started too.
    Event<> OnAsyncInitialized;

    /// Registers the modules, once.
    void CollectModules();
    /// Replaces a module of the same name.
    void AddModule(ModuleDefinition definition);
    /// Needs `CollectModules` to have run.
    void Initialize();

    /// The backend is ready, the first remote fetch has been released and the ads consent has been answered.
    bool CanProceedToGameplay() const;

    bool ModulesCollected() const { return _modulesCollected; }
    bool Initialized() const { return _initialized; }
    bool AsyncInitialized() const { return _asyncInitialized; }
    /// What broke the registration, if anything did.
    const std::exception_ptr& RegistrationException() const { return _exception; }
    const Ref<MainLibConfig>& Config() const { return _mainLibConfig; }

    const ModuleMap& Modules() const { return _modules; }
    const ModuleMap& AsynchronousModules() const { return _asynchronousModules; }
    ModuleMap AllModules() const;

protected:
    void OnAwake() override;

private:
    Task<> InitializeRoutine();
    Task<> InitializeAtt();
    void SetCustomFirebaseInfo() const;

    Wiring _wiring;
    ModuleMap _modules;
    ModuleMap _asynchronousModules;
    Ref<MainLibConfig> _mainLibConfig;
    Routine _run;
    std::exception_ptr _exception;
    bool _modulesCollected = false;
    bool _initialized = false;
    bool _asyncInitialized = false;
};

}
