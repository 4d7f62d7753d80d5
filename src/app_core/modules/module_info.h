#pragma once

#include "app_core/modules/module_status.h"
#include "runtime/ref.h"

#include <exception>
#include <functional>

namespace Tumbletile
{

/// One row of the module table.
struct ModuleDefinition
{
    std::string name;
    /// Makes the module before any module starts. Unless there is a `statusProvider`, its status is then the row's.
    std::function<Ref<Tracked>()> createInstance = {};
    /// Throws `DisableModuleException` when configuration has switched the module off.
    std::function<void()> initialize;
    /// May give null. A row without one is `Ready` as soon as `initialize` has returned.
    std::function<IModuleStatus*()> statusProvider = {};
    /// A note for the debug menu.
    std::function<std::string()> moduleMessageProvider = {};
    /// Starts after `OnInitialized`, if the per-app configuration allows.
    bool asynchronous = false;
};

/// A registered module, and how its start went.
class ModuleInfo
{
public:
    explicit ModuleInfo(ModuleDefinition definition) : _definition(std::move(definition)) {}

    const std::string& Name() const { return _definition.name; }
    std::string Message() const;

    /// The module's own status where it has one, otherwise `InitializingStatus`.
    ModuleStatus GetStatus() const;

    /// The status as the start-up sees it.
    ModuleStatus InitializingStatus() const { return _initializingStatus; }
    const std::exception_ptr& InitializingException() const { return _initializingException; }

    /// Neither throws: a failure is reported and leaves the module in `Error`.
    void CreateInstance();
    void InitializeModule();

private:
    IModuleStatus* OwnStatus() const;
    void SetInitializingStatus(ModuleStatus status);
    void SetModuleException(std::exception_ptr exception);

    ModuleDefinition _definition;
    Ref<Tracked> _instance;
    ModuleStatus _initializingStatus = ModuleStatus::WaitingInitialization;
    std::exception_ptr _initializingException;
};

}
