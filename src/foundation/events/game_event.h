#pragma once

#include "foundation/events/listener_positions.h"
#include "runtime/ref.h"

#include <algorithm>
#include <string>

namespace Tumbletile
{

/// The payload of an event that carries nothing.
struct Void
{
};

/// Hears a game event. Most code does not implement this, but calls `Listen` (game_event_listener.h).
template <class... Payload>
class IGameEventListener
{
public:
    virtual ~IGameEventListener() = default;
    virtual std::string Name() const = 0;
    virtual void RaiseEvent(const Payload&... payload) = 0;
};

template <class T, class K>
using IGameEventListenerTwoVars = IGameEventListener<T, K>;

/// What game events with one and with two payloads share. They deliver from a copy of their listeners, so a callback
/// may register and unregister; what a listener throws ends the delivery and reaches the invoker.
template <class... Payload>
class GameEventBase : public Tracked
{
public:
    using Listener = IGameEventListener<Payload...>;

    void RegisterListener(Listener& listener) { _listeners.Add({&listener, Detail::ListenerOwner::Of(&listener)}); }
    void UnRegisterListener(Listener& listener) { _listeners.Remove(&listener); }

protected:
    enum class Order
    {
        FirstToLast,
        LastToFirst,
    };

    void Deliver(Order order, const Payload&... payload) const
    {
        auto entries = _listeners.Copy();
        if (order == Order::LastToFirst)
            std::ranges::reverse(entries);
        for (const auto& entry : entries)
        {
            if (!entry.owner.IsGone())
                static_cast<Listener*>(entry.listener)->RaiseEvent(payload...);
        }
    }

private:
    ListenerPositions _listeners;
};

/// An event that raisers and listeners in any scene share without knowing each other. The last listener hears first.
template <class T>
class GameEvent : public GameEventBase<T>
{
public:
    void Invoke(T item) const { this->Deliver(GameEvent::Order::LastToFirst, item); }
};

/// A game event with two payloads. The first listener hears first.
template <class T, class K>
class GameEventTwoVars : public GameEventBase<T, K>
{
public:
    void Invoke(T item1, K item2) const { this->Deliver(GameEventTwoVars::Order::FirstToLast, item1, item2); }
};

/// A game event that carries nothing.
class SimpleEvent : public GameEvent<Void>
{
public:
    void Invoke(Void item = {}) const { GameEvent::Invoke(item); }
};

using BoolEvent = GameEvent<bool>;
using FloatEvent = GameEvent<float>;
using IntEvent = GameEvent<int>;
using StringEvent = GameEvent<std::string>;
using IntIntEvent = GameEventTwoVars<int, int>;
using TwoStringsEvent = GameEventTwoVars<std::string, std::string>;

}
