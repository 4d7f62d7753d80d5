#pragma once

#include "engine/scene/scene_object.h"

namespace Tumbletile
{

/// Where the one instance of `T` is kept, for `T` and its singleton base. It empties when the instance is destroyed.
template <class T>
Ref<T>& InstanceSlot()
{
    static Ref<T> instance;
    return instance;
}

/// A new root object that survives scene loads.
inline Ref<SceneObject> CreatePersistentObject(std::string name)
{
    const auto object = SceneObject::Create(std::move(name));
    object->MakePersistent();
    return object;
}

/// The one instance of the component `T`. When there is none, it is made on a persistent object of that name.
template <class T>
Ref<T> InstanceOnOwnObject(std::string_view objectName)
{
    if (!InstanceSlot<T>())
        InstanceSlot<T>() = CreatePersistentObject(std::string(objectName))->template Add<T>();
    return InstanceSlot<T>();
}

}
