#pragma once

#include "runtime/event.h"

#include <memory>

namespace Tumbletile::MainLib
{

/// Holds the one service behind the interface `T`.
template <class T>
class ServiceLocator
{
public:
    /// Null until one is set, and once that one is gone.
    static T* Instance() { return TheSlot().owner.IsGone() ? nullptr : TheSlot().instance; }

    /// For a service that somebody else owns.
    static void SetInstance(T* instance) { TheSlot() = {instance, Detail::ListenerOwner::Of(instance)}; }

    /// Keeps the service alive.
    static void SetInstance(std::shared_ptr<T> instance) { TheSlot() = {instance.get(), {}, instance}; }

private:
    struct Slot
    {
        T* instance = nullptr;
        Detail::ListenerOwner owner = {};
        std::shared_ptr<T> kept = {};
    };

    static Slot& TheSlot()
    {
        static Slot slot;
        return slot;
    }
};

}
