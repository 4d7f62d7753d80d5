/*
 * Keeps pairs of an object and a method name, and looks the name up by reflection anew at each
 * delivery. The argument's type is held as its full name and is compared only when a target is
 * added in a development build. A delivery hands its arguments on without that comparison.
 */
#include "foundation/core/events/signal.h"

#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "foundation/reflection/reflection.h"
#include "runtime/type_name.h"

namespace Tumbletile::Tarvella::Core
{

Signal Signal::Create(const std::type_info* argumentType)
{
    Signal signal;
    if (argumentType)
        signal._argType = FullTypeName(*argumentType);
    return signal;
}

void Signal::AddTarget(Ref<SceneObject> object, std::string method)
{
    if (Application::IsDevelopmentBuild() && !HasFittingMethod(*object, method))
        return;
    // The same pair added twice is called twice, and one `RemoveTarget` takes out both.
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

bool Signal::HasFittingMethod(const SceneObject& object, std::string_view method) const
{
    const auto fits = [this](const Reflection::Member& member) {
        if (_argType.empty())
            return member.parameters.empty();
        return member.parameters.size() == 1 && FullTypeName(*member.parameters[0]) == _argType;
    };
    for (const auto& component : object.ComponentList())
    {
        const Reflection::Member* member =
            Reflection::FindMember(Reflection::Target(*component), Reflection::MemberKind::Method, method);
        if (member && fits(*member))
            return true;
    }
    return false;
}

void Signal::Send(const std::vector<std::any>& arguments) const
{
    // Works on a copy, since a receiver may add or remove targets while the loop runs.
    for (const auto& [object, method] : std::vector(_targets))
    {
        // An entry whose object is gone is passed over but stays in the list.
        if (!object)
            continue;
        // Copied too, because a called method may change the components of its object.
        for (const auto& component : std::vector(object->ComponentList()))
        {
            const Reflection::Target target(*component);
            if (const auto call = Reflection::Find(target, Reflection::MemberKind::Method, method))
                call(target.address, arguments);
        }
    }
}

}
