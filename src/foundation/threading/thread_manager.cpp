/*
 * Callbacks from any thread wait in a queue guarded by a mutex, and the main thread runs up to
 * five of them per frame. The first start-up hook records the main thread's id, which posting
 * requires; the second creates the persistent component whose update calls `Tick`. Starting and
 * stopping a routine travel through the same queue as plain callbacks.
 */
#include "foundation/threading/thread_manager.h"

#include "engine/scene/world.h"
#include "foundation/singletons/instance_slot.h"
#include "runtime/exception.h"
#include "runtime/log.h"

namespace Tumbletile
{

namespace
{

/// Gives the dispatcher its tick, and runs its routines.
class ThreadManagerBehaviour : public Component
{
public:
    void OnUpdate() override { ThreadManager::Instance().Tick(); }
};

}

void ThreadManager::InitializeAfterAssembliesLoaded()
{
    Instance()._mainThreadId = std::this_thread::get_id();
}

void ThreadManager::InitializeAfterSceneLoad()
{
    Instance()._updater = CreatePersistentObject("ThreadManagerBehaviour")->Add<ThreadManagerBehaviour>();
    Instance().SetQueueMainThreadCalls(true);
}

void ThreadManager::RunOnMainThread(std::function<void()> action)
{
    if (!_mainThreadId)
        throw InvalidOperationException("ThreadManager was not initialized properly.");
    if (!action)
        return;
    // The updater must exist too, because a posted routine is started on it. Until then even the
    // main thread's calls wait in the queue.
    if (_mainThreadId == std::this_thread::get_id() && !_queueMainThreadCalls && _updater)
    {
        action();
        return;
    }
    const std::lock_guard lock(_mutex);
    _executionQueue.push_back(std::move(action));
}

ThreadManager::RoutineHandle ThreadManager::RunRoutineOnMainThread(std::function<Task<>()> routine)
{
    auto handle = std::make_shared<Routine>();
    std::function<void()> start;
    // The queued call shares the handle and fills it when it runs; until then the caller holds a
    // default routine.
    if (routine)
        start = [this, handle, routine = std::move(routine)] { *handle = _updater->StartRoutine(routine()); };
    // An empty `start` is still passed on, so a post before initialization throws in this case as
    // well.
    RunOnMainThread(std::move(start));
    return handle;
}

void ThreadManager::StopRunningOnMainThread(RoutineHandle routine)
{
    std::function<void()> stop;
    if (routine)
        stop = [routine] { routine->Stop(); };
    RunOnMainThread(std::move(stop));
}

void ThreadManager::Tick()
{
    for (int taken = 0; taken < MaximumTasksPerFrame; ++taken)
    {
        std::unique_lock lock(_mutex);
        if (_executionQueue.empty())
            return;
        const auto action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        // Unlocked before the action runs, so that the action can post in turn without locking the
        // mutex twice. What it posts may still run in this tick, if fewer than five were taken.
        lock.unlock();
        Guarded(action);
    }
}

CancellationSource ThreadManager::Link(const CancellationToken& token)
{
    const CancellationSource linked;
    token.Register([linked] { linked.Cancel(); });
    Jobs::Stopping().Register([linked] { linked.Cancel(); });
    return linked;
}

void ThreadManager::LogException(const std::exception& error)
{
    Log::Exception(error);
}

}
