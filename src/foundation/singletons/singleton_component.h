#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/singletons/instance_slot.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{

/// What the singleton bases with a life cycle share: their hooks, and giving up the instance when destroyed.
template <class T>
class SingletonComponent : public Component
{
public:
    void OnDestroy() override
    {
        if (InstanceSlot<T>().Get() != this)
            return;
        Guarded([this] { OnDestruction(); });
        InstanceSlot<T>() = nullptr;
    }

protected:
    /// These two run only for the instance: when it becomes that, and when it is destroyed.
    virtual void OnAwake() {}
    virtual void OnDestruction() {}
};

}
