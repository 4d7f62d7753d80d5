#pragma once

#include "runtime/log.h"
#include "runtime/ordered_map.h"

#include <any>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Tumbletile::Tarvella::Core
{

/// Publishes values of `E` to the subscribers of that value, and then to those of all values. A subscriber is known by
/// any address. Safe on any thread; callbacks run outside the lock, and what they throw is logged.
template <class E, class... Args>
class EventDispatcher
{
public:
    using Callback = std::function<void(const E&, const Args&...)>;
    using Subscriber = const void*;

    /// To all events, in place of the subscriber's single ones. A second such call is ignored.
    void AddSubscriber(Callback callback, Subscriber subscriber)
    {
        std::scoped_lock lock(_mutex);
        RemoveFromEachEvent(subscriber);
        _globalSubscribers.TryAdd(subscriber, std::make_shared<const Callback>(std::move(callback)));
    }

    void AddSubscriber(const E& event, Callback callback, Subscriber subscriber)
    {
        std::scoped_lock lock(_mutex);
        if (_globalSubscribers.contains(subscriber))
            Log::Info("Unable to subscribe a subscriber for a specific event because it is subscribing all events!");
        else
            _eventsToSubscribers[event].Set(subscriber, std::make_shared<const Callback>(std::move(callback)));
    }

    void RemoveSubscriber(Subscriber subscriber)
    {
        std::scoped_lock lock(_mutex);
        _globalSubscribers.erase(subscriber);
        RemoveFromEachEvent(subscriber);
    }

    void RemoveSubscriber(const E& event, Subscriber subscriber)
    {
        std::scoped_lock lock(_mutex);
        if (_globalSubscribers.contains(subscriber))
            Log::Warning(
                "Unable to unsubscribe a subscriber from a specific event because it is subscribing all events!");
        else
            _eventsToSubscribers[event].erase(subscriber);
    }

    void RemoveAllSubscribers()
    {
        std::scoped_lock lock(_mutex);
        _eventsToSubscribers.clear();
        _globalSubscribers.clear();
    }

    void Publish(const E& event, const Args&... args) const
    {
        auto snapshot = TakeSnapshot(event);
        if (!snapshot)
            return;
        for (const auto& callback : *snapshot)
        {
            try
            {
                (*callback)(event, args...);
            }
            catch (const std::exception& error)
            {
                Log::Exception(error);
            }
        }
        snapshot->clear();
        std::scoped_lock lock(_mutex);
        _publishAuxCallbacks = std::move(snapshot);
    }

private:
    using SharedCallback = std::shared_ptr<const Callback>;
    using Subscribers = OrderedMap<Subscriber, SharedCallback>;
    using Snapshot = std::vector<SharedCallback>;

    void RemoveFromEachEvent(Subscriber subscriber)
    {
        for (auto& [event, subscribers] : _eventsToSubscribers)
            subscribers.erase(subscriber);
    }

    /// The event's subscribers, then those of all events. In the steady state it reuses one buffer, so that a publish
    /// allocates nothing; a publish inside another one makes a buffer of its own.
    std::unique_ptr<Snapshot> TakeSnapshot(const E& event) const
    {
        std::scoped_lock lock(_mutex);
        const auto own = _eventsToSubscribers.find(event);
        const Subscribers* ownSubscribers = own == _eventsToSubscribers.end() ? nullptr : &own->second;
        const std::size_t needed = _globalSubscribers.size() + (ownSubscribers ? ownSubscribers->size() : 0);
        if (needed == 0)
            return nullptr;
        auto snapshot = _publishAuxCallbacks ? std::move(_publishAuxCallbacks) : std::make_unique<Snapshot>();
        snapshot->reserve(needed);
        if (ownSubscribers)
        {
            for (const auto& [subscriber, callback] : *ownSubscribers)
                snapshot->push_back(callback);
        }
        for (const auto& [subscriber, callback] : _globalSubscribers)
            snapshot->push_back(callback);
        return snapshot;
    }

    mutable std::recursive_mutex _mutex;
    Subscribers _globalSubscribers;
    std::unordered_map<E, Subscribers> _eventsToSubscribers;
    mutable std::unique_ptr<Snapshot> _publishAuxCallbacks;
};

/// Its callbacks take any number of untyped arguments.
template <class E>
using MultipleParametersEventDispatcher = EventDispatcher<E, std::vector<std::any>>;

/// The one dispatcher of the whole process, whose events are names.
inline MultipleParametersEventDispatcher<std::string>& GlobalEventDispatcher()
{
    static MultipleParametersEventDispatcher<std::string> instance;
    return instance;
}

}
