#pragma once

#include "ui_toolkit/pool/pooled_template.h"

#include <deque>

namespace Tumbletile
{

/// The copies of one template. Those that are free wait, inactive, under its object.
class ObjectPool final : public Component
{
public:
    explicit ObjectPool(std::shared_ptr<const PoolSource> source) : _source(std::move(source)) {}

    /// The copy that has been free longest, or else a new one.
    Ref<SceneObject> GetObject();

    /// Ignores a copy that is free already.
    void ReturnObject(const Ref<SceneObject>& copy);
    void ReturnAll();

private:
    std::shared_ptr<const PoolSource> _source;
    std::deque<Ref<SceneObject>> _pooledObjects;
    std::vector<Ref<SceneObject>> _createdObjects;
};

/// Marks a copy with where it came from.
class PooledObject final : public Component
{
public:
    PooledObject(Ref<ObjectPool> pool, Vector2 sizeDelta) : _pool(std::move(pool)), _sizeDelta(sizeDelta) {}

    const Ref<ObjectPool>& OriginPool() const { return _pool; }
    Vector2 OriginSizeDelta() const { return _sizeDelta; }

private:
    Ref<ObjectPool> _pool;
    Vector2 _sizeDelta;
};

}
