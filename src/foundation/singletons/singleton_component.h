#pragma once

#include "engine/scene/scene_object.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{

/// What the singleton bases with a life cycle share: the place of the instance, and giving it up when destroyed.
template <class T>
class SingletonComponent : public Component
{
public:
    void OnDestroy() override
    {
        if (Slot().Get() != this)
            return;
        Guarded([this] { OnDestruction(); });
        Slot() = nullptr;
    }

protected:
    /// These two run only for the instance: when it becomes that, and when it is destroyed.
    virtual void OnAwake() {}
    virtual void OnDestruction() {}

    static Ref<T>& Slot()
    {
        static Ref<T> instance;
        return instance;
    }
};

}
