#pragma once

#include "engine/scene/world.h"
#include "foundation/singletons/singleton_component.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

/// A component that is found or else created on first use, and that survives scene loads.
template <class T>
class PersistentSingletonBehaviour : public SingletonComponent<T>
{
public:
    /// Once the game is quitting nothing is found or created, so the result may be empty.
    static Ref<T> Instance()
    {
        if (Slot() || World::IsQuitting())
            return Slot();
        Slot() = World::Find<T>();
        if (!Slot())
            Slot() = SceneObject::Create(FullTypeName(typeid(T)))->template Add<T>();
        Slot()->Owner()->MakePersistent();
        static_cast<PersistentSingletonBehaviour&>(*Slot()).OnAwake();
        return Slot();
    }

    /// The instance if it has been established; never makes one.
    static Ref<T> UnsafeInstance() { return Slot(); }

    static void Create() { Instance(); }

    void OnCreate() override
    {
        if (Slot() && Slot().Get() != this)
            this->Owner()->Destroy();
    }

private:
    using SingletonComponent<T>::Slot;
};

}
