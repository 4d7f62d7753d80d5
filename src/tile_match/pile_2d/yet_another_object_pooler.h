/*
 * Keeps components ready for reuse, so that a request need not create one. GetObject moves an
 * object from the front of the free queue to the list of requested ones; Return resets it and puts
 * it at the back of the queue. Return does not touch the requested list, which ReturnAll and
 * Initialize empty.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Tumbletile
{

/// A component that a pool can make as good as new.
class IPoolableItem
{
public:
    virtual ~IPoolableItem() = default;
    virtual void OnReturnToPool() = 0;
};

/// A stock of components made from one template, handed out first in, first out.
template <class T>
class YetAnotherObjectPooler
{
public:
    struct PoolItem
    {
        Template<T> objectToPool;
        int amountToPool = 0;
        bool shouldExpand = false;
        // Return writes this scale and the rotation below to the object. They are not read from
        // the template, and MakeObject does not apply them.
        Vector3 initialScale = Vector3::One();
        Quaternion initialRotation = {};
    };

    YetAnotherObjectPooler(PoolItem item, Ref<SceneObject> parent, bool initialize)
        : _itemToPool(std::move(item)), _pooledObjectsParent(std::move(parent))
    {
        // Otherwise the queue stays empty, and a missing parent is not created, until Initialize
        // is called.
        if (initialize)
            Initialize();
    }

    void Initialize()
    {
        _pooledObjects.clear();
        _requestedObjects.clear();
        if (!_pooledObjectsParent)
            _pooledObjectsParent = SceneObject::Create("Pooled Objects");
        for (int made = 0; made < _itemToPool.amountToPool; ++made)
            _pooledObjects.push_back(MakeObject());
    }

    /// Empty when the stock has run out and may not grow.
    Ref<T> GetObject(bool setActiveOnGet, const Ref<SceneObject>& parent = {})
    {
        if (_pooledObjects.empty())
        {
            if (!_itemToPool.shouldExpand)
                return {};
            _pooledObjects.push_back(MakeObject());
        }
        const Ref<T> object = _pooledObjects.front();
        _pooledObjects.pop_front();
        object->Owner()->SetParent(parent ? parent : _pooledObjectsParent);
        object->Owner()->SetActive(setActiveOnGet);
        _requestedObjects.push_back(object);
        return object;
    }

    void Return(const Ref<T>& object, bool setDisableOnReturn)
    {
        // An object queued twice could be handed to two users at once. ReturnAll relies on this
        // check too: an object returned singly is still in the requested list, and is there twice
        // if it was taken again.
        if (std::ranges::find(_pooledObjects, object) != _pooledObjects.end())
            return;
        object->OnReturnToPool();
        SceneObject& owner = *object->Owner();
        owner.SetParent(_pooledObjectsParent);
        owner.SetActive(!setDisableOnReturn);
        owner.SetPosition({});
        owner.SetRotation(_itemToPool.initialRotation);
        owner.SetLocalScale(_itemToPool.initialScale);
        _pooledObjects.push_back(object);
    }

    void ReturnAll(bool setDisableOnReturn)
    {
        for (const Ref<T>& object : std::exchange(_requestedObjects, {}))
            Return(object, setDisableOnReturn);
    }

private:
    Ref<T> MakeObject()
    {
        const Ref<T> object = Instantiate(_itemToPool.objectToPool, _pooledObjectsParent);
        object->Owner()->SetActive(false);
        return object;
    }

    PoolItem _itemToPool;
    Ref<SceneObject> _pooledObjectsParent;
    std::deque<Ref<T>> _pooledObjects;
    std::vector<Ref<T>> _requestedObjects;
};

}
