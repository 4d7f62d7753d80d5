/*
 * Gives a service module its single instance and a status that begins at `WaitingInitialization`.
 * Whoever starts the module sets that status from outside, unless the module overrides
 * `UseInternalStatus` and reports through `SetStatus` itself.
 */
#pragma once

#include "app_core/modules/module_exceptions.h"
#include "app_core/modules/module_status.h"
#include "engine/scene/scene_object.h"
#include "foundation/singletons/instance_slot.h"

namespace Tumbletile
{

/// Base of a service module `T`: one instance, on a scene object of its own that survives scene loads.
template <class T>
class Module : public Component, public virtual IModuleStatus, public IModuleStatusSetter
{
public:
    /// Empty until `CreateInstance`.
    static Ref<T> Instance() { return InstanceSlot<T>(); }

    /// Makes the instance unless it exists.
    static Ref<T> CreateInstance()
    {
        // The hook runs once the instance exists, and not again for calls that find one. The cast
        // to the base reaches it even where `T` overrides it as non-public.
        if (!Instance())
            static_cast<Module&>(*InstanceOnOwnObject<T>("MainLib - " + TypeName<T>())).OnInstanceCreated();
        return Instance();
    }

    ModuleStatus Status() const override { return _status; }
    bool CanStartInitializeProcess() const { return _status == ModuleStatus::WaitingInitialization; }
    bool Ready() const { return _status == ModuleStatus::Ready || _status == ModuleStatus::Warning; }
    // Relies on the enum's order: `Ready`, `Error`, `Warning` and `Disabled` come after
    // `Initializing`.
    bool InitializationFinished() const { return _status > ModuleStatus::Initializing; }

    bool UseInternalStatus() const override { return false; }

    void SetStatusFromOutside(ModuleStatus status) final
    {
        if (UseInternalStatus())
            throw Exception("Cannot do SetStatusFromOutside. Module " + TypeName<T>() + " uses UseInternal Status");
        _status = status;
    }

protected:
    void SetStatus(ModuleStatus status) { _status = status; }
    virtual void OnInstanceCreated() {}

private:
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
};

}
