/*
 * Carries actions from any thread to the main thread through one locked queue, which a singleton
 * component empties on each update. Quitting closes the queue, which also releases threads blocked
 * in InvokeAndWait.
 */
#include "foundation/core/singletons/main_thread_dispatcher.h"

#include "foundation/core/singletons/singletons.h"
#include "runtime/main_thread.h"

#include <deque>
#include <future>

namespace Tumbletile::Tarvella::Core::MainThreadDispatcher
{
namespace
{

class ActionQueue
{
public:
    void Add(std::function<void()> action)
    {
        // Once closed, the action is dropped instead of queued, and its destruction wakes a thread
        // that waits for it.
        std::scoped_lock lock(_mutex);
        if (!_isClosed)
            _actions.push_back(std::move(action));
    }

    /// Empty when there is none.
    std::function<void()> Take()
    {
        std::scoped_lock lock(_mutex);
        if (_actions.empty())
            return {};
        auto first = std::move(_actions.front());
        _actions.pop_front();
        return first;
    }

    void Close()
    {
        std::scoped_lock lock(_mutex);
        _isClosed = true;
        _actions.clear();
    }

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
    bool _isClosed = false;
};

ActionQueue& Actions()
{
    static ActionQueue actions;
    return actions;
}

class MainThreadDispatcherRuntime : public SingletonBehaviour<MainThreadDispatcherRuntime>
{
public:
    void OnUpdate() override
    {
        // Each action runs after Take has released the lock, so it can queue more work without a
        // deadlock.
        while (const auto action = Actions().Take())
            action();
    }

    void OnApplicationQuit() override { Actions().Close(); }
};

}

void Initialize()
{
    MainThreadDispatcherRuntime::Instance();
}

bool IsMainThread()
{
    return MainThread::IsCurrent();
}

void Invoke(std::function<void()> action, bool runImmediately)
{
    if (runImmediately && IsMainThread())
        action();
    else
        Actions().Add(std::move(action));
}

void InvokeAndWait(std::function<void()> action)
{
    // Waiting here would block the very thread that has to empty the queue.
    if (IsMainThread())
        return action();

    // The promise is never kept: it wakes the waiter by being destroyed with the entry, however that ends.
    auto gone = std::make_shared<std::promise<void>>();
    // Taken before the promise moves into the entry, which must be its sole owner for the wake-up
    // to work. It is shared because std::function needs a copyable target.
    const auto waiter = gone->get_future();
    Actions().Add([action = std::move(action), gone = std::move(gone)] { action(); });
    waiter.wait();
}

}
