#pragma once

#include "engine/scene/template.h"

#include <memory>
#include <string>

namespace Tumbletile
{

/// The scene object itself, or the one that a component is on. Throws when the reference is empty.
template <class T>
Ref<SceneObject> ToSceneObject(const Ref<T>& object)
{
    if constexpr (std::is_same_v<T, SceneObject>)
        return *object;
    else
        return object->Owner();
}

/// The component of that kind on the object, added first when it has none.
template <class T>
Ref<T> TryGetSpecifiedComponent(const Ref<SceneObject>& object)
{
    return object->GetOrAdd<T>();
}

/// What a pool makes its copies from. Its address names the pool.
struct PoolSource
{
    std::string name;
    Template<SceneObject> build;
};

/// A template with a pool of its own, which all copies of this value share. `T` is a component or `SceneObject`.
///
///     PooledTemplate<Spark> _sparkTemplate{"Spark", BuildSpark};
template <class T>
class PooledTemplate
{
public:
    PooledTemplate(std::string name, Template<T> build)
    {
        const auto buildObject = [build](Ref<SceneObject> parent) { return ToSceneObject(build(parent)); };
        _source = std::make_shared<PoolSource>(PoolSource{std::move(name), buildObject});
    }

    const std::shared_ptr<const PoolSource>& Source() const { return _source; }

private:
    std::shared_ptr<const PoolSource> _source;
};

}
