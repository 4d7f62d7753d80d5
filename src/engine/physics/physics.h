#pragma once

#include "engine/physics/collider.h"

/// Queries on the active, enabled colliders, which always see where the objects are now. In a layer mask, bit n
/// stands for the objects on layer n. Results run from the top, which is the lowest z, downwards.
namespace Tumbletile::Physics
{

inline constexpr int AllLayers = ~0;

/// The top-most collider at a point of the world; empty when there is none.
Ref<Collider> Pick(Vector2 point, int layerMask = AllLayers);
std::vector<Ref<Collider>> PickAll(Vector2 point, int layerMask = AllLayers);

/// Every other collider whose outline overlaps this one's, whatever its z.
std::vector<Ref<Collider>> Overlapping(const Collider& collider, int layerMask = AllLayers);

}
