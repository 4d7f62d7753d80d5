#pragma once

#include "runtime/ref.h"

#include <any>
#include <string>
#include <vector>

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::Tarvella::Core
{

/// Calls a method by name on every component of its target objects that has described one to `Reflection`. Changes to
/// the targets count from the next delivery.
class Signal
{
public:
    void Invoke() const { Send({}); }
    void Invoke(std::any value) const { Send({std::move(value)}); }

    void AddTarget(Ref<SceneObject> object, std::string method);
    void RemoveTarget(const Ref<SceneObject>& object, std::string_view method);
    void RemoveTarget(const Ref<SceneObject>& object);
    void RemoveAllTargets() { _targets.clear(); }

private:
    struct SignalTarget
    {
        Ref<SceneObject> sceneObject;
        std::string method;
    };

    void Send(const std::vector<std::any>& arguments) const;

    std::vector<SignalTarget> _targets;
};

}
