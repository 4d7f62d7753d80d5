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
        if (InstanceSlot<T>() || World::IsQuitting())
            return InstanceSlot<T>();
        InstanceSlot<T>() = World::Find<T>();
        if (!InstanceSlot<T>())
            InstanceSlot<T>() = SceneObject::Create(FullTypeName(typeid(T)))->template Add<T>();
        InstanceSlot<T>()->Owner()->MakePersistent();
        static_cast<PersistentSingletonBehaviour&>(*InstanceSlot<T>()).OnAwake();
        return InstanceSlot<T>();
    }

    /// The instance if it has been established; never makes one.
    static Ref<T> UnsafeInstance() { return InstanceSlot<T>(); }

    static void Create() { Instance(); }

    void OnCreate() override
    {
        if (InstanceSlot<T>() && InstanceSlot<T>().Get() != this)
            this->Owner()->Destroy();
    }
};

}
