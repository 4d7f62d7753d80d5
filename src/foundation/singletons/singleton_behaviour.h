#pragma once

#include "engine/scene/scene_object.h"
#include "runtime/uncaught.h"

namespace Tumbletile::Singletons
{

/// A component that makes itself the instance when it is created. A second one destroys its own object.
template <class T>
class SingletonBehaviour : public Component
{
public:
    /// Empty before the first one is created, and after it is destroyed.
    static Ref<T> Instance() { return Slot(); }

    /// Lets the instance survive scene loads. It counts if set before the creation hook, as in a template.
    void SetDontDestroyOnSceneLoad(bool survives) { _dontDestroyOnSceneLoad = survives; }

    void OnCreate() override
    {
        if (Slot())
        {
            Owner()->Destroy();
            return;
        }
        Slot() = static_cast<T*>(this);
        if (_dontDestroyOnSceneLoad)
        {
            if (Owner()->Parent())
                Owner()->SetParent(nullptr);
            Owner()->MakePersistent();
        }
        OnAwake();
    }

    void OnDestroy() override
    {
        if (Slot().Get() != this)
            return;
        Guarded([this] { OnDestruction(); });
        Slot() = nullptr;
    }

protected:
    /// These two run only for the instance.
    virtual void OnAwake() {}
    virtual void OnDestruction() {}

private:
    static Ref<T>& Slot()
    {
        static Ref<T> instance;
        return instance;
    }

    bool _dontDestroyOnSceneLoad = false;
};

}
