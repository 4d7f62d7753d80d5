/*
 * Keeps at most one shared instance per concrete type, in the order of first storing. Registration
 * goes by the instance's dynamic type, not by the pointer's type, and ends in `RegisterOrReplace`,
 * which stores the service and then announces it.
 */
#pragma once

#include "runtime/event.h"
#include "runtime/exception.h"
#include "runtime/type_name.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Tumbletile::MainlibCore
{

/// Holds services under their concrete types, and finds them by that type or by any base of it.
template <class Service>
class ServiceLocator
{
public:
    /// Raised after every store, new or replacing.
    Event<Service&> OnServiceRegistered;

    /// Null when nothing matches.
    template <class T>
    T* Resolve() const
    {
        // An exact match wins over derived services; failing that, the one stored earliest that
        // converts to `T` is returned.
        if (const auto exact = Find(typeid(T)); exact != _registeredServices.end())
            return dynamic_cast<T*>(exact->get());
        for (const auto& service : _registeredServices)
        {
            if (auto* match = dynamic_cast<T*>(service.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    bool TryRegister(std::shared_ptr<T> instance, bool throwIfExists)
    {
        const std::type_info& type = TypeOf(instance.get());
        // An instance of exactly `T` also counts as present when a derived service is stored: with
        // a `TestShop` held, a plain `Shop` is refused. An instance more derived than `T` is
        // compared by its own type only.
        const bool exists = type == typeid(T) ? Resolve<T>() != nullptr : Find(type) != _registeredServices.end();
        if (exists && throwIfExists)
            throw InvalidOperationException("Service of type " + FullTypeName(type) + " has already been registered.");
        if (!exists)
            RegisterOrReplace(std::move(instance));
        return !exists;
    }

    void RegisterOrReplace(std::shared_ptr<Service> instance)
    {
        const auto position = Find(TypeOf(instance.get()));
        if (position == _registeredServices.end())
            _registeredServices.push_back(instance);
        else
            _registeredServices[position - _registeredServices.begin()] = instance;
        // Comes after storing, so a callback can already resolve the service; `instance` was
        // copied above and is still valid here.
        OnServiceRegistered.Invoke(*instance);
    }

    /// Removes only a service of exactly this type.
    template <class T>
    void Remove()
    {
        if (const auto position = Find(typeid(T)); position != _registeredServices.end())
            _registeredServices.erase(position);
    }

private:
    static const std::type_info& TypeOf(const Service* instance)
    {
        // Rejects null before anything is stored, which is why `Find` can call this on each entry.
        if (!instance)
            throw ArgumentNullException("instance");
        return typeid(*instance);
    }

    auto Find(const std::type_info& type) const
    {
        return std::ranges::find_if(_registeredServices, [&](const auto& each) { return TypeOf(each.get()) == type; });
    }

    std::vector<std::shared_ptr<Service>> _registeredServices;
};

}
