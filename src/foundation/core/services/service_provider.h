#pragma once

#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/type_name.h"

#include <memory>
#include <utility>

namespace Tumbletile::Tarvella::Core
{

/// An implementation of a service that can install itself, and is told when it is swapped in or out.
class IServiceImplementation
{
public:
    virtual ~IServiceImplementation() = default;

    virtual void SetSelfAsImplementation() = 0;

    /// `previous` is null on the first install, and for one that is no `IServiceImplementation`.
    virtual void OnSetAsImplementation(IServiceImplementation* previous) = 0;
    virtual void OnRemovedAsImplementation() = 0;
};

/// The one slot of a service, which all its providers share.
template <class ServiceT>
class ServiceImplementationHolder
{
public:
    static const std::shared_ptr<ServiceT>& Implementation() { return Slot(); }

    static void SetImplementation(std::shared_ptr<ServiceT> value)
    {
        if (!value || value == Slot())
            return;
        const auto previous = std::dynamic_pointer_cast<IServiceImplementation>(std::exchange(Slot(), value));
        if (previous)
            previous->OnRemovedAsImplementation();
        if (const auto current = std::dynamic_pointer_cast<IServiceImplementation>(value))
            current->OnSetAsImplementation(previous.get());
    }

private:
    static std::shared_ptr<ServiceT>& Slot()
    {
        static std::shared_ptr<ServiceT> implementation;
        return implementation;
    }
};

/// Reaches a service whose implementation can be swapped. Its first use makes and installs the default.
template <class ServiceT, class DefaultImplT>
class ServiceProvider
{
public:
    /// Null when another provider of the service came first.
    static const std::shared_ptr<DefaultImplT>& DefaultImplementation()
    {
        Default& state = TheDefault();
        if (!state.tried)
        {
            // Marked before the install, and not a static's initialiser, so that a default that reaches its own
            // provider while it is told it is current finds itself.
            state.tried = true;
            InstallDefault(state);
        }
        return state.made;
    }

    static ServiceT& Implementation()
    {
        DefaultImplementation();
        // Only a default whose own making reaches for it finds the slot still empty.
        if (!Holder::Implementation())
            throw InvalidOperationException("The service " + FullTypeName(typeid(ServiceT)) + " is still being made");
        return *Holder::Implementation();
    }

    /// Null brings the default back.
    static void SetImplementation(std::shared_ptr<ServiceT> value)
    {
        const std::shared_ptr<ServiceT> fallback = DefaultImplementation();
        Holder::SetImplementation(value ? value : fallback);
    }

    static void ResetImplementation() { SetImplementation(nullptr); }

private:
    using Holder = ServiceImplementationHolder<ServiceT>;

    struct Default
    {
        bool tried = false;
        std::shared_ptr<DefaultImplT> made;
    };

    static Default& TheDefault()
    {
        static Default state;
        return state;
    }

    static void InstallDefault(Default& state)
    {
        if (Holder::Implementation())
        {
            Log::Warning("ServiceProvider - Duplicate initialization of the service " + FullTypeName(typeid(ServiceT)) +
                         "!");
            return;
        }
        state.made = std::make_shared<DefaultImplT>();
        Holder::SetImplementation(state.made);
    }
};

}
