#pragma once

#include "engine/scene/world.h"

namespace Tumbletile
{

/// A component that a scene holds once, and that is looked for there. It is never created on demand.
template <class T>
class SingletonBehaviourWithGet : public Component
{
public:
    /// Empty while no loaded scene has an active one.
    static Ref<T> Get()
    {
        static Ref<T> instance;
        if (!instance)
            instance = World::Find<T>();
        return instance;
    }
};

}
