#pragma once

#include "ui_toolkit/pool/pooled_template.h"

#include <map>

namespace Tumbletile
{

class ObjectPool;

/// Hands out reused copies of templates, from one pool for each. It outlives the scenes.
class PoolManager final : public Component
{
public:
    /// Start-up hook. The first use of a pool does the same.
    static Ref<PoolManager> CreatePoolManager();

    template <class T>
    static Ref<T> InstantiatePooledObject(const PooledTemplate<T>& source)
    {
        return PartOf<T>(Take(source.Source()));
    }

    /// For an element of the interface, which sits on its anchors at scale 1.
    template <class T>
    static Ref<T> InstantiatePooledObject(const PooledTemplate<T>& source, const Ref<SceneObject>& parent)
    {
        return PartOf<T>(Place(Take(source.Source()), parent));
    }

    /// The position is local.
    template <class T>
    static Ref<T> InstantiatePooledObject(const PooledTemplate<T>& source, Vector3 position,
                                          const Ref<SceneObject>& parent)
    {
        const Ref<T> copy = InstantiatePooledObject(source, parent);
        ToSceneObject(copy)->SetLocalPosition(position);
        return copy;
    }

    /// The rotation is the world's.
    template <class T>
    static Ref<T> InstantiatePooledObject(const PooledTemplate<T>& source, Vector3 position, Quaternion rotation,
                                          const Ref<SceneObject>& parent)
    {
        const Ref<T> copy = InstantiatePooledObject(source, position, parent);
        ToSceneObject(copy)->SetRotation(rotation);
        return copy;
    }

    template <class T>
    static Ref<T> InstantiateWorldPooledObject(const PooledTemplate<T>& source, const Ref<SceneObject>& parent)
    {
        return InstantiatePooledObject(source, Vector3(), parent);
    }

    /// What came from no pool is destroyed.
    template <class T>
    static void Return(const Ref<T>& copy)
    {
        ReturnObject(ToSceneObject(copy));
    }

    template <class T>
    static void ReturnAll(const PooledTemplate<T>& source)
    {
        ReturnCopiesOf(*source.Source());
    }

private:
    template <class T>
    static Ref<T> PartOf(const Ref<SceneObject>& copy)
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return copy;
        else
            return copy->Get<T>();
    }

    static Ref<SceneObject> Take(const std::shared_ptr<const PoolSource>& source);
    static Ref<SceneObject> Place(Ref<SceneObject> copy, const Ref<SceneObject>& parent);
    static void ReturnObject(const Ref<SceneObject>& copy);
    static void ReturnCopiesOf(const PoolSource& source);

    std::map<const PoolSource*, Ref<ObjectPool>> _pools;
};

}
