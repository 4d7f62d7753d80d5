#pragma once

#include "engine/scene/world.h"

namespace Tumbletile
{

/// The active component of that type in the loaded scenes, which is remembered for as long as it exists.
template <class T>
Ref<T> FindOnce()
{
    static Ref<T> instance;
    if (!instance)
        instance = World::Find<T>();
    return instance;
}

/// A component that a scene holds once, and that is looked for there. It is never created on demand.
template <class T>
class SingletonBehaviourWithGet : public Component
{
public:
    /// Empty while no loaded scene has an active one.
    static Ref<T> Get() { return FindOnce<T>(); }
};

}
