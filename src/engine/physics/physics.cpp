/*
 * Answers queries by scanning the index's entries, with the cheap bounds and layer tests ahead of
 * the exact outline test. The entries come sorted, so Pick can stop at its first hit and the
 * others collect theirs in order.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile::Physics
{
namespace
{

bool IsOn(const Collider& collider, int layerMask)
{
    // Mask 5 has bits 0 and 2 set, so layer 2 passes and layer 1 does not. The layer must lie
    // within 0 to 31, or the shift is undefined.
    return (static_cast<unsigned>(layerMask) >> collider.Owner()->Layer()) & 1;
}

bool IsAt(const ColliderIndex::Entry& entry, Vector2 point, int layerMask)
{
    return entry.bounds.Contains(point) && IsOn(*entry.collider, layerMask) && entry.collider->Contains(point);
}

}

Ref<Collider> Pick(Vector2 point, int layerMask)
{
    for (const auto& entry : ColliderIndex::Get().FromTheTop())
    {
        if (IsAt(entry, point, layerMask))
            return entry.collider;
    }
    return {};
}

std::vector<Ref<Collider>> PickAll(Vector2 point, int layerMask)
{
    std::vector<Ref<Collider>> found;
    for (const auto& entry : ColliderIndex::Get().FromTheTop())
    {
        if (IsAt(entry, point, layerMask))
            found.emplace_back(entry.collider);
    }
    return found;
}

std::vector<Ref<Collider>> Overlapping(const Collider& collider, int layerMask)
{
    const Rect bounds = collider.WorldBounds();
    std::vector<Ref<Collider>> found;
    for (const auto& entry : ColliderIndex::Get().FromTheTop())
    {
        const Collider& other = *entry.collider;
        // The collider asked about is skipped by address and need not be in the index itself.
        if (&other != &collider && entry.bounds.Overlaps(bounds) && IsOn(other, layerMask) && other.Overlaps(collider))
            found.emplace_back(entry.collider);
    }
    return found;
}

}
