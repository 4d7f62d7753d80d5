/*
 * Routes requests for copies to one pool per source and sends returned copies back by the mark
 * they carry. Pools are created on first demand, as children of the manager's object. Placing a
 * copy is a separate step after taking it.
 */
#include "ui_toolkit/pool/pool_manager.h"

#include "engine/ui/rect_transform.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"
#include "ui_toolkit/pool/object_pool.h"

namespace Tumbletile
{

Ref<PoolManager> PoolManager::CreatePoolManager()
{
    return InstanceOnOwnObject<PoolManager>("DEZPoolManager");
}

Ref<SceneObject> PoolManager::Take(const std::shared_ptr<const PoolSource>& source)
{
    const Ref<PoolManager> manager = CreatePoolManager();
    // A reference to the map's slot, so the assignment below registers the new pool. The pool
    // shares ownership of the source, so the address used as key isn't reused while the pool
    // lives.
    Ref<ObjectPool>& pool = manager->_pools[source.get()];
    if (!pool)
        pool = SceneObject::Create("SubPool_" + source->name, manager->Owner())->Add<ObjectPool>(source);
    return pool->GetObject();
}

Ref<SceneObject> PoolManager::Place(Ref<SceneObject> copy, const Ref<SceneObject>& parent)
{
    copy->SetParent(parent);
    // A reused copy still has its last user's pose, so it is reset after the new parent is set.
    copy->SetLocalPosition({});
    if (const auto rect = copy->Get<Ui::RectTransform>())
        rect->SetAnchoredPosition({});
    copy->SetLocalScale(1);
    return copy;
}

void PoolManager::ReturnObject(const Ref<SceneObject>& copy)
{
    if (const auto mark = copy->Get<PooledObject>(); mark && mark->OriginPool())
    {
        mark->OriginPool()->ReturnObject(copy);
        return;
    }
    Debug::LogFormat(
        "Couldn't find pool for object {0} or {0} is not a pooled object. So it will be destroyed instead.",
        copy->Name());
    copy->Destroy();
}

void PoolManager::ReturnCopiesOf(const PoolSource& source)
{
    const auto& pools = CreatePoolManager()->_pools;
    // Uses find, since indexing would insert an empty entry for an unknown source.
    if (const auto entry = pools.find(&source); entry != pools.end())
        entry->second->ReturnAll();
    else
        Debug::Log("You are trying to pool everything of something that is not pooled.");
}

}
