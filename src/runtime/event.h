#pragma once

#include "runtime/ref.h"
#include "runtime/uncaught.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Tumbletile
{

/// Names one added listener, so that a lambda can be removed again.
enum class ListenerId : std::uint64_t
{
    None
};

namespace Detail
{

/// Who a listener belongs to and which method it calls.
struct ListenerKey
{
    const void* object = nullptr;
    std::array<std::uintptr_t, 2> method = {};

    bool operator==(const ListenerKey&) const = default;

    template <class T>
    static const void* AddressOf(const T* object)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }

    template <class Method>
    static ListenerKey Of(const void* object, Method method)
    {
        static_assert(sizeof(Method) <= sizeof(ListenerKey::method));
        ListenerKey key{.object = object};
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }
};

/// What a listener watches to learn that its object is gone.
struct ListenerOwner
{
    Lifetime lifetime = {};
    std::weak_ptr<const void> memory = {};
    bool isShared = false;

    bool IsGone() const { return lifetime.IsTracked() ? !lifetime.IsAlive() : isShared && memory.expired(); }

    template <class T>
    static ListenerOwner Of(T* object)
    {
        ListenerOwner owner = OfTracked(AsTracked(object));
        if constexpr (requires { object->weak_from_this(); })
        {
            owner.memory = object->weak_from_this();
            owner.isShared = !owner.memory.expired();
        }
        return owner;
    }

    static ListenerOwner OfTracked(const Tracked* object);
};

/// The part of `Event` that does not depend on its arguments.
class EventCore
{
public:
    struct Listener
    {
        ListenerId id = ListenerId::None;
        ListenerKey key = {};
        ListenerOwner owner = {};
        std::shared_ptr<void> callback = {};
    };
    using Listeners = std::vector<Listener>;

    EventCore() = default;
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;
    EventCore(EventCore&&) = default;
    EventCore& operator=(EventCore&&) = default;
    ~EventCore();

    void Clear();
    std::size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    ListenerId Append(ListenerKey key, ListenerOwner owner, std::shared_ptr<void> callback);
    bool RemoveLast(const ListenerKey& key);
    bool RemoveById(ListenerId id);
    void RemoveObject(const void* object);
    bool Has(const ListenerKey& key) const;

    void TakeListenersOf(const EventCore& other) { _listeners = other.Snapshot(); }

    /// Hands each living listener of this moment to `call`.
    void Each(void (*call)(void* callback, void* context), void* context, bool guarded) const;

private:
    std::shared_ptr<const Listeners> Snapshot() const;
    bool Edit(const std::function<bool(Listeners&)>& change);

    std::shared_ptr<const Listeners> _listeners;
};

}

/// Calls a snapshot of its listeners in the order they were added. The same listener may be added twice, and removal
/// takes the last one with the same object and method. A listener is dropped once its object is gone, provided that
/// the object is `Tracked` or shares itself with `enable_shared_from_this`. Any thread may add and remove.
///
/// A listener may take all of the event's arguments or none. What it returns is dropped, so it can be a coroutine.
template <class... Args>
class Event : public Detail::EventCore
{
public:
    using Callback = std::function<void(Args...)>;

    /// Adds a method, or a lambda that lasts as long as `object`.
    template <class T, class Function>
    ListenerId Add(T* object, Function function)
    {
        const void* address = Detail::ListenerKey::AddressOf(object);
        if constexpr (std::is_member_function_pointer_v<Function>)
        {
            auto call = [object, function](Args... args) {
                if constexpr (std::is_invocable_v<Function, T*, Args...>)
                    (void)(object->*function)(std::forward<Args>(args)...);
                else
                    (void)(object->*function)();
            };
            return Append(Detail::ListenerKey::Of(address, function), Detail::ListenerOwner::Of(object), Box(call));
        }
        else
            return Append({.object = address}, Detail::ListenerOwner::Of(object), Box(Adapt(std::move(function))));
    }

    template <class T, class Function>
    ListenerId Add(const Ref<T>& object, Function function)
    {
        return Add(&*object, std::move(function));
    }

    /// Adds a free function, or a lambda that belongs to no object.
    template <class Function>
    ListenerId Add(Function function)
    {
        Detail::ListenerKey key;
        if constexpr (std::is_pointer_v<Function>)
            key = Detail::ListenerKey::Of(nullptr, function);
        return Append(key, {}, Box(Adapt(std::move(function))));
    }

    template <class T, class Method>
    bool Remove(T* object, Method method)
    {
        return RemoveLast(Detail::ListenerKey::Of(Detail::ListenerKey::AddressOf(object), method));
    }

    template <class T, class Method>
    bool Remove(const Ref<T>& object, Method method)
    {
        return object && Remove(object.Get(), method);
    }

    template <class Result, class... Parameters>
    bool Remove(Result (*function)(Parameters...))
    {
        return RemoveLast(Detail::ListenerKey::Of(nullptr, function));
    }

    bool Remove(ListenerId id) { return RemoveById(id); }

    /// Removes every method and lambda that was added for `object`.
    template <class T>
    void RemoveAll(T* object)
    {
        RemoveObject(Detail::ListenerKey::AddressOf(object));
    }

    template <class T, class Method>
    bool Contains(T* object, Method method) const
    {
        return Has(Detail::ListenerKey::Of(Detail::ListenerKey::AddressOf(object), method));
    }

    /// An event with the listeners of this moment, to be raised later.
    std::shared_ptr<const Event> Copy() const
    {
        auto copy = std::make_shared<Event>();
        copy->TakeListenersOf(*this);
        return copy;
    }

    /// An exception leaves the remaining listeners uncalled and reaches the caller.
    void Invoke(Args... args) const { Call(false, args...); }

    /// Reports what a listener throws, and goes on with the next.
    void InvokeGuarded(Args... args) const { Call(true, args...); }

private:
    template <class Function>
    static Callback Adapt(Function function)
    {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            return function;
        else
            return [function = std::move(function)](Args...) mutable { (void)function(); };
    }

    static std::shared_ptr<void> Box(Callback callback)
    {
        return callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
    }

    void Call(bool guarded, Args&... args) const
    {
        auto call = [&](void* callback) { (*static_cast<Callback*>(callback))(args...); };
        Each([](void* callback, void* context) { (*static_cast<decltype(call)*>(context))(callback); }, &call, guarded);
    }
};

}
