#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace Tumbletile
{

/// Keeps ready-made copies of one template, so that nothing is created or destroyed during play. A copy is free while
/// it is inactive: whoever takes one activates it.
class ObjectPooler : public Component
{
public:
    struct PoolItem
    {
        Template<SceneObject> objectToPool;
        int maxAmountToPool = 0;
        bool shouldExpand = false;
    };

    struct Wiring
    {
        PoolItem itemToPool;
        /// Where the copies are parked; a child named "Pooled Objects" when empty.
        Ref<SceneObject> pooledObjectsParent = {};
    };

    explicit ObjectPooler(Wiring wiring);

    /// The first free copy, or a new one if the pool may grow. Otherwise empty.
    Ref<SceneObject> GetPooledSceneObject();

    template <class T>
    Ref<T> GetPooledSceneObjectClass()
    {
        const auto object = GetPooledSceneObject();
        return object ? object->Get<T>() : Ref<T>();
    }

    void MoveBackToPool(const Ref<SceneObject>& object);
    void MoveAllBackToPool();

    const std::vector<Ref<SceneObject>>& PooledObjects() const { return _pooledObjects; }
    const Ref<SceneObject>& PooledObjectsParent() const { return _pooledObjectsParent; }

    void OnCreate() override;

private:
    Ref<SceneObject> AddCopy();

    PoolItem _itemToPool;
    Ref<SceneObject> _pooledObjectsParent;
    std::vector<Ref<SceneObject>> _pooledObjects;
};

}
