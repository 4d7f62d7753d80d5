/*
 * Keeps each event's listeners in a list that is replaced, not modified, on every edit. Readers
 * take a shared snapshot under the lock and walk it after unlocking, so listeners may add or
 * remove listeners while the event is being raised.
 */
#include "runtime/event.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Tumbletile::Detail
{
namespace
{

// One lock serves all events: it is only held to swap a list, never while a listener runs.
constinit std::mutex listsMutex;
// Incremented before use, so the first id is 1 and 0 stays free for ListenerId::None.
constinit std::atomic<std::uint64_t> lastId = 0;

}

// A null object gives an owner that is never gone. The weak pointer is filled only for an Object,
// so that Each can hold it during a call.
ListenerOwner ListenerOwner::OfTracked(const Tracked* object)
{
    if (!object)
        return {};
    const auto* shared = dynamic_cast<const Object*>(object);
    return {.lifetime = object->GetLifetime(),
            .memory = shared ? shared->weak_from_this() : std::weak_ptr<const Object>()};
}

EventCore::~EventCore() = default;

std::shared_ptr<const EventCore::Listeners> EventCore::Snapshot() const
{
    const std::lock_guard lock(listsMutex);
    return _listeners;
}

// Copies the list, applies the change and swaps the copy in. The change runs under the lock, which
// is not recursive, so it must not call back into an event.
bool EventCore::Edit(const std::function<bool(Listeners&)>& change)
{
    // Released after the lock, since dropping a listener may run any destructor.
    std::shared_ptr<const Listeners> previous;
    const std::lock_guard lock(listsMutex);
    previous = _listeners;
    auto edited = previous ? std::make_shared<Listeners>(*previous) : std::make_shared<Listeners>();
    // Every edit also sweeps out listeners whose object is gone, without counting that as a
    // change. The old list still shares their callbacks, so none is destroyed under the lock.
    std::erase_if(*edited, [](const Listener& listener) { return listener.owner.IsGone(); });
    const bool changed = change(*edited);
    _listeners = std::move(edited);
    return changed;
}

// An empty callback adds nothing and yields None.
ListenerId EventCore::Append(ListenerKey key, ListenerOwner owner, std::shared_ptr<void> callback)
{
    if (!callback)
        return ListenerId::None;
    const ListenerId id{++lastId};
    Edit([&](Listeners& listeners) {
        listeners.push_back({id, key, std::move(owner), std::move(callback)});
        return true;
    });
    return id;
}

bool EventCore::RemoveLast(const ListenerKey& key)
{
    return Edit([&](Listeners& listeners) {
        const auto last = std::ranges::find(listeners.rbegin(), listeners.rend(), key, &Listener::key);
        if (last == listeners.rend())
            return false;
        // The base of a reverse iterator points one past its element, hence the step before
        // converting.
        listeners.erase(std::next(last).base());
        return true;
    });
}

bool EventCore::RemoveById(ListenerId id)
{
    return Edit([&](Listeners& listeners) {
        return std::erase_if(listeners, [&](const Listener& listener) { return listener.id == id; }) > 0;
    });
}

void EventCore::RemoveObject(const void* object)
{
    Edit([&](Listeners& listeners) {
        // Free functions have a null object in their key, so without this test a null argument
        // would remove them all.
        return object && std::erase_if(listeners, [&](const Listener& each) { return each.key.object == object; }) > 0;
    });
}

bool EventCore::Has(const ListenerKey& key) const
{
    const auto listeners = Snapshot();
    return listeners && std::ranges::any_of(*listeners, [&](const Listener& listener) {
               return listener.key == key && !listener.owner.IsGone();
           });
}

void EventCore::Clear()
{
    Edit([](Listeners& listeners) {
        listeners.clear();
        return true;
    });
}

// Listeners whose object is gone stay in the list until the next edit, so they are skipped here.
std::size_t EventCore::Count() const
{
    const auto listeners = Snapshot();
    if (!listeners)
        return 0;
    return std::ranges::count_if(*listeners, [](const Listener& listener) { return !listener.owner.IsGone(); });
}

void EventCore::Each(void (*call)(void*, void*), void* context, bool guarded) const
{
    // A listener may destroy the event itself, so only the snapshot is touched from here on.
    const auto listeners = Snapshot();
    if (!listeners)
        return;
    for (const Listener& listener : *listeners)
    {
        // Locked before the check, so a shared object found alive stays alive until its call
        // returns. The check is made for each listener in turn because an earlier one may have
        // destroyed a later one's object.
        const auto memory = listener.owner.memory.lock();
        if (listener.owner.IsGone())
            continue;
        if (guarded)
            Guarded([&] { call(listener.callback.get(), context); });
        else
            call(listener.callback.get(), context);
    }
}

}
