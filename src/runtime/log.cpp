/*
 * Passes log messages to registered listeners, one message at a time. The shorthand functions all
 * end in Write, which tests the atomic filter before it locks and then hands the message to the
 * listeners through Deliver. The listener map is used only under the one shared mutex.
 */
#include "runtime/log.h"

#include "runtime/exception.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace Tumbletile::Log
{
namespace
{

struct State
{
    std::atomic<LogLevel> filter = LogLevel::Info;
    // Recursive, because a listener runs with the lock held and may itself write, add or remove on
    // the same thread.
    std::recursive_mutex mutex;
    std::map<ListenerId, std::shared_ptr<Listener>> listeners;
    ListenerId lastId = 0;
    bool delivering = false;
};

State& Shared()
{
    // Never destroyed, because the destructors of other shared instances write to the log.
    static auto& state = *new State;
    return state;
}

// Catches what a listener throws, so that the others still get the message and Write goes on to
// clear `delivering`.
void Deliver(const Listener& listener, LogLevel level, std::string_view message)
{
    try
    {
        listener(level, message);
    }
    catch (...)
    {
        std::fprintf(stderr, "A log listener failed: %s\n", Describe(std::current_exception()).c_str());
    }
}

} // namespace

void Write(LogLevel level, std::string_view message)
{
    auto& state = Shared();
    if (level < state.filter)
    {
        return;
    }
    const std::lock_guard lock(state.mutex);
    // Only a listener writing from inside its own call can see this set, since other threads wait
    // at the lock.
    if (state.delivering)
    {
        return;
    }
    // The copy lets listeners add or remove entries during the loop, and its shared pointers keep
    // a listener alive while it removes itself. One added meanwhile waits for the next message.
    const auto snapshot = state.listeners;
    state.delivering = true;
    for (const auto& [id, listener] : snapshot)
    {
        // Skips a listener that an earlier one has removed during this same message.
        if (state.listeners.contains(id))
        {
            Deliver(*listener, level, message);
        }
    }
    state.delivering = false;
}

void Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Exception(const std::exception& error)
{
    Write(LogLevel::Exception, Describe(error));
}

void Exception(std::exception_ptr error)
{
    Write(LogLevel::Exception, Describe(error));
}

void SetFilter(LogLevel lowest)
{
    Shared().filter = lowest;
}

ListenerId AddListener(Listener listener)
{
    auto& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.listeners.emplace(++state.lastId, std::make_shared<Listener>(std::move(listener)));
    return state.lastId;
}

void RemoveListener(ListenerId id)
{
    auto& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.listeners.erase(id);
}

} // namespace Tumbletile::Log
