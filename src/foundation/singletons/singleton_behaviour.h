#pragma once

#include "foundation/singletons/singleton_component.h"

namespace Tumbletile::Singletons
{

/// A component that makes itself the instance when it is created. A second one destroys its own object.
template <class T>
class SingletonBehaviour : public SingletonComponent<T>
{
public:
    /// Empty before the first one is created, and after it is destroyed.
    static Ref<T> Instance() { return InstanceSlot<T>(); }

    /// Lets the instance survive scene loads. It counts if set before the creation hook, as in a template.
    void SetDontDestroyOnSceneLoad(bool survives) { _dontDestroyOnSceneLoad = survives; }

    void OnCreate() override
    {
        if (InstanceSlot<T>())
        {
            this->Owner()->Destroy();
            return;
        }
        InstanceSlot<T>() = static_cast<T*>(this);
        if (_dontDestroyOnSceneLoad)
        {
            if (this->Owner()->Parent())
                this->Owner()->SetParent(nullptr);
            this->Owner()->MakePersistent();
        }
        this->OnAwake();
    }

private:
    bool _dontDestroyOnSceneLoad = false;
};

}
