#pragma once

#include "app_core/modules/module_exceptions.h"
#include "app_core/modules/module_status.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile
{

/// Base of a service module `T`: one instance, on a scene object of its own that survives scene loads.
template <class T>
class Module : public Component, public virtual IModuleStatus, public IModuleStatusSetter
{
public:
    /// Empty until `CreateInstance`.
    static Ref<T> Instance() { return Slot(); }

    /// Makes the instance unless it exists.
    static Ref<T> CreateInstance()
    {
        if (!Slot())
        {
            const auto object = SceneObject::Create("MainLib - " + TypeName<T>());
            object->MakePersistent();
            Slot() = object->template Add<T>();
            static_cast<Module&>(*Slot()).OnInstanceCreated();
        }
        return Slot();
    }

    ModuleStatus Status() const override { return _status; }
    bool CanStartInitializeProcess() const { return _status == ModuleStatus::WaitingInitialization; }
    bool Ready() const { return _status == ModuleStatus::Ready || _status == ModuleStatus::Warning; }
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
    static Ref<T>& Slot()
    {
        static Ref<T> instance;
        return instance;
    }

    ModuleStatus _status = ModuleStatus::WaitingInitialization;
};

}
