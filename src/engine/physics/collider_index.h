#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tumbletile
{

class Collider;

/// The enabled colliders with their places, kept flat so that hundreds of queries in one frame scan them quickly.
/// The places are read again only when the world has changed.
class ColliderIndex
{
public:
    struct Entry
    {
        Collider* collider;
        Rect bounds = {};
        float z = 0;
    };

    static ColliderIndex& Get();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Invalidate() { _revision.reset(); }

    /// The lowest z first, and among equals the one enabled last.
    std::span<const Entry> FromTheTop();

private:
    std::vector<Collider*> _colliders;
    std::vector<Entry> _entries;
    std::optional<std::uint64_t> _revision;
};

}
