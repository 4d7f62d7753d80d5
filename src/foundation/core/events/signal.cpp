#include "foundation/core/events/signal.h"

#include "engine/scene/scene_object.h"
#include "foundation/reflection/reflection.h"

namespace Tumbletile::Tarvella::Core
{

void Signal::AddTarget(Ref<SceneObject> object, std::string method)
{
    _targets.push_back({std::move(object), std::move(method)});
}

void Signal::RemoveTarget(const Ref<SceneObject>& object, std::string_view method)
{
    std::erase_if(_targets,
                  [&](const auto& target) { return target.sceneObject == object && target.method == method; });
}

void Signal::RemoveTarget(const Ref<SceneObject>& object)
{
    std::erase_if(_targets, [&](const auto& target) { return target.sceneObject == object; });
}

void Signal::Send(const std::vector<std::any>& arguments) const
{
    for (const auto& [object, method] : std::vector(_targets))
    {
        if (!object)
            continue;
        for (const auto& component : std::vector(object->ComponentList()))
        {
            const Reflection::Target target(*component);
            if (const auto call = Reflection::Find(target, Reflection::MemberKind::Method, method))
                call(target.address, arguments);
        }
    }
}

}
