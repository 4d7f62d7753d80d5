/*
 * Runs one module's creation and start, turning whatever is thrown into a status. The row keeps
 * its own status and passes each change on to the module if that accepts one from outside; readers
 * of `GetStatus` get the module's own status first.
 */
#include "app_core/modules/module_info.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/modules/module_exceptions.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

std::string ModuleInfo::Message() const
{
    return _definition.moduleMessageProvider ? _definition.moduleMessageProvider() : std::string();
}

ModuleStatus ModuleInfo::GetStatus() const
{
    const IModuleStatus* own = OwnStatus();
    return own ? own->Status() : _initializingStatus;
}

void ModuleInfo::CreateInstance()
{
    try
    {
        if (_definition.createInstance && !_instance)
            _instance = _definition.createInstance();
    }
    catch (...)
    {
        SetModuleException(std::current_exception());
    }
}

void ModuleInfo::InitializeModule()
{
    // A module in `Error` gets through, so one whose creation failed is still given its start.
    if (const auto status = GetStatus(); status == ModuleStatus::Ready || status == ModuleStatus::Disabled)
        return;
    SetInitializingStatus(ModuleStatus::Initializing);
    Debug::Log("InitializeModule " + Name());
    try
    {
        _definition.initialize();
        // A start action may report failure without throwing, by leaving its own status at
        // `Error`; that is kept instead of being overwritten with `Ready`.
        SetInitializingStatus(GetStatus() == ModuleStatus::Error ? ModuleStatus::Error : ModuleStatus::Ready);
    }
    catch (const DisableModuleException&)
    {
        SetInitializingStatus(ModuleStatus::Disabled);
    }
    catch (...)
    {
        SetModuleException(std::current_exception());
    }
}

IModuleStatus* ModuleInfo::OwnStatus() const
{
    // A provider takes precedence even when it gives null, in which case `GetStatus` falls back to
    // the row's status.
    return _definition.statusProvider ? _definition.statusProvider() : dynamic_cast<IModuleStatus*>(_instance.Get());
}

void ModuleInfo::SetInitializingStatus(ModuleStatus status)
{
    _initializingStatus = status;
    auto* setter = dynamic_cast<IModuleStatusSetter*>(OwnStatus());
    if (setter && !setter->UseInternalStatus())
        setter->SetStatusFromOutside(status);
}

void ModuleInfo::SetModuleException(std::exception_ptr exception)
{
    SetInitializingStatus(ModuleStatus::Error);
    _initializingException = exception;
    Debug::LogError(Name() + " initialization error: " + MessageOf(exception));
    Debug::LogException(exception);
    // `LogException` gets the original; this extra Crashlytics report carries the module's name
    // instead.
    const HandledException report(InitializeModuleException(Name() + " initialization"));
    FirebaseCrashlytics::Instance().LogExceptionAsync(std::make_exception_ptr(report));
}

}
