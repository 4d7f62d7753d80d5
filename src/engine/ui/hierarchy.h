#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

namespace Tumbletile::Ui
{

class RectTransform;

/// The first enabled component of that type on the object, active or not.
template <class T>
T* FindEnabled(const SceneObject& object)
{
    for (const auto& component : object.ComponentList())
    {
        if (auto* found = component->Enabled() ? dynamic_cast<T*>(component.get()) : nullptr)
            return found;
    }
    return nullptr;
}

/// Visits the enabled components of that type on the object. The visit may add components.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, const Visit& visit)
{
    for (std::size_t index = 0; index < object.ComponentList().size(); ++index)
    {
        const std::shared_ptr<Component> component = object.ComponentList()[index];
        if (auto* found = component->Enabled() ? dynamic_cast<T*>(component.get()) : nullptr)
            visit(*found);
    }
}

/// The nearest object, from this one upwards, with an enabled component of one of those types.
template <class... T>
Ref<SceneObject> NearestWith(Ref<SceneObject> object)
{
    while (object && !(FindEnabled<T>(*object) || ...))
        object = object->Parent();
    return object;
}

std::vector<RectTransform*> ActiveChildRects(const SceneObject& object);

}
