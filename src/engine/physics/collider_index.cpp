/*
 * Holds one shared list of colliders and builds sorted entries from it at the first query after a
 * change. The pointers do not own, so a collider must be removed before it is destroyed.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <ranges>

namespace Tumbletile
{

ColliderIndex& ColliderIndex::Get()
{
    static ColliderIndex index;
    return index;
}

void ColliderIndex::Add(Collider& collider)
{
    _colliders.push_back(&collider);
    Invalidate();
}

void ColliderIndex::Remove(const Collider& collider)
{
    std::erase(_colliders, &collider);
    Invalidate();
}

std::span<const ColliderIndex::Entry> ColliderIndex::FromTheTop()
{
    if (_revision != World::Revision())
    {
        _entries.clear();
        // Reversed before a stable sort, so at equal z the collider enabled last comes first.
        for (Collider* collider : _colliders | std::views::reverse)
            _entries.push_back({collider, collider->WorldBounds(), collider->Owner()->Position().z});
        std::ranges::stable_sort(_entries, {}, &Entry::z);
        _revision = World::Revision();
    }
    return _entries;
}

}
