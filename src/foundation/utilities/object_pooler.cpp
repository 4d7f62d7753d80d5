/*
 * Hands out copies of a template by searching one list for the first inactive copy, so the active
 * flag alone tells whether a copy is taken. `OnCreate` fills the list, and `AddCopy` serves both
 * that filling and later growth. A copy stays in the list while it is in use.
 */
#include "foundation/utilities/object_pooler.h"

namespace Tumbletile
{

ObjectPooler::ObjectPooler(Wiring wiring)
    : _itemToPool(std::move(wiring.itemToPool)), _pooledObjectsParent(std::move(wiring.pooledObjectsParent))
{
}

void ObjectPooler::OnCreate()
{
    if (!_pooledObjectsParent)
        _pooledObjectsParent = SceneObject::Create("Pooled Objects", Owner());
    for (int count = 0; count < _itemToPool.maxAmountToPool; ++count)
        AddCopy();
}

Ref<SceneObject> ObjectPooler::GetPooledSceneObject()
{
    for (const auto& copy : _pooledObjects)
    {
        if (copy && !copy->ActiveSelf())
            return copy;
    }
    // The maximum limits only the first filling; growth on demand has no upper bound.
    return _itemToPool.shouldExpand ? AddCopy() : nullptr;
}

void ObjectPooler::MoveBackToPool(const Ref<SceneObject>& object)
{
    object->SetActive(false);
    object->SetParent(_pooledObjectsParent, Keep::LocalPose);
    // Nothing here resets the rotation or the scale.
    object->SetPosition({});
}

void ObjectPooler::MoveAllBackToPool()
{
    // Deactivating a copy runs its hooks, which may take another from the pool.
    for (const auto& copy : std::vector(_pooledObjects))
    {
        if (copy)
            MoveBackToPool(copy);
    }
}

Ref<SceneObject> ObjectPooler::AddCopy()
{
    const auto copy = Instantiate(_itemToPool.objectToPool, _pooledObjectsParent);
    copy->SetActive(false);
    _pooledObjects.push_back(copy);
    return copy;
}

}
