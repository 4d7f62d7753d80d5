#pragma once

#include "runtime/ref.h"

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::Tarvella::Core
{

/// Calls a method by name on every component of its target objects that has described one to `Reflection`. Each
/// delivery runs over the targets as they were when it began: a target removed by a receiver is still reached by that
/// delivery if its turn has not come, and is gone for the next one.
class Signal
{
public:
    /// For methods that take one argument of that type, or none for a null type.
    static Signal Create(const std::type_info* argumentType);
    static Signal CreateVoid() { return Create(nullptr); }

    template <class T>
    static Signal Create()
    {
        return Create(&typeid(T));
    }

    /// The full name of the type that the targets' methods take; empty for a signal without argument.
    const std::string& ArgType() const { return _argType; }

    void Invoke() const { Send({}); }
    void Invoke(std::any value) const { Send({std::move(value)}); }

    /// In a development build, a target none of whose components has described a method of that name that takes the
    /// signal's argument is refused.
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

    bool HasFittingMethod(const SceneObject& object, std::string_view method) const;
    void Send(const std::vector<std::any>& arguments) const;

    std::vector<SignalTarget> _targets;
    std::string _argType;
};

}
