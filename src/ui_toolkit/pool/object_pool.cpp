/*
 * Lends out copies first in, first out, and builds one when none is free. A copy keeps its
 * PooledObject mark for life, and returning it uses that mark to restore the original size.
 */
#include "ui_toolkit/pool/object_pool.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Tumbletile
{

Ref<SceneObject> ObjectPool::GetObject()
{
    std::erase(_pooledObjects, nullptr);
    if (!_pooledObjects.empty())
    {
        const Ref<SceneObject> copy = _pooledObjects.front();
        _pooledObjects.pop_front();
        copy->SetActive(true);
        return copy;
    }

    // A copy that is out goes with its scene.
    std::erase(_createdObjects, nullptr);
    const Ref<SceneObject> copy = Instantiate(_source->build, Owner());
    const auto rect = copy->Get<Ui::RectTransform>();
    // The size is recorded before a caller can change it; a copy without a rectangle records zero.
    copy->Add<PooledObject>(this, rect ? rect->SizeDelta() : Vector2());
    _createdObjects.push_back(copy);
    return copy;
}

void ObjectPool::ReturnObject(const Ref<SceneObject>& copy)
{
    if (!copy || std::ranges::count(_pooledObjects, copy) > 0)
        return;
    copy->SetActive(false);
    copy->SetParent(Owner());
    if (const auto rect = copy->Get<Ui::RectTransform>())
        rect->SetSizeDelta(copy->Get<PooledObject>()->OriginSizeDelta());
    _pooledObjects.push_back(copy);
}

void ObjectPool::ReturnAll()
{
    // Walks a snapshot, because deactivating a copy may run code that takes another and grows the
    // list.
    for (const auto& copy : std::vector(_createdObjects))
        ReturnObject(copy);
}

}
