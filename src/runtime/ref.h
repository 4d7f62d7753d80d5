#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Tumbletile
{

/// Tells whether a `Tracked` object still exists. It outlives the object.
class Lifetime
{
public:
    bool IsAlive() const { return _alive && *_alive; }

    /// False for a lifetime that follows no object.
    bool IsTracked() const { return _alive != nullptr; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::shared_ptr<bool> _alive;
};

/// Base of whatever a `Ref`, an event or a tween may outlive: they see when it is gone.
class Tracked
{
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsAlive() const { return *_lifetime._alive; }
    const Lifetime& GetLifetime() const { return _lifetime; }

protected:
    /// Makes the object read as gone, although its memory may be kept for a while.
    void EndLifetime() { *_lifetime._alive = false; }

private:
    Lifetime _lifetime;
};

/// A tracked object in shared ownership: a scene object, component or asset. Its member coroutines and its
/// listeners keep its memory alive while they run.
class Object : public Tracked, public std::enable_shared_from_this<Object>
{
};

namespace Detail
{
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

template <class T>
const Tracked* AsTracked(const T* object)
{
    if constexpr (std::is_convertible_v<const T*, const Tracked*>)
        return object;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const Tracked*>(object);
    else
        return nullptr;
}

const Lifetime& LifetimeOf(const Tracked* object);
}

/// Points at a tracked object, or at an interface of one, without owning it. It reads as empty once the object is
/// destroyed, and using an empty one throws. `T` may be incomplete wherever the reference is only stored or passed.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : _pointer(object)
    {
        static_assert(std::is_polymorphic_v<U>, "Ref needs a class derived from Tracked, or an interface of one");
        if (object)
            _lifetime = Detail::LifetimeOf(Detail::AsTracked(object));
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object)
    {
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get())
    {
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _pointer(other.Get()), _lifetime(other.GetLifetime())
    {
    }

    /// Null when empty.
    T* Get() const { return _lifetime.IsAlive() ? _pointer : nullptr; }

    T* operator->() const
    {
        if (!_lifetime.IsAlive())
            Detail::ThrowEmptyRef(typeid(T*));
        return _pointer;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// Empty when the object is not a `U`.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return _lifetime; }

    /// All empty references are equal. Since that changes as objects go, key a map by `Get()` and not by `Ref`.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

    template <class U>
        requires(!std::is_same_v<U, T>)
    bool operator==(const Ref<U>& other) const
    {
        return *this ? _lifetime == other.GetLifetime() : !other;
    }

private:
    T* _pointer = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}
