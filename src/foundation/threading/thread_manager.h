#pragma once

#include "engine/scene/routine.h"
#include "foundation/singletons/singleton.h"
#include "runtime/cancellation.h"
#include "runtime/jobs.h"
#include "runtime/ref.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Tumbletile
{

class Component;

/// Hands work to the main thread, which takes a few entries each frame, and runs work in the background.
class ThreadManager : public Singleton<ThreadManager>
{
public:
    /// Spreads a burst of posted work over several frames.
    static constexpr int MaximumTasksPerFrame = 5;

    /// Names a posted routine, so that it can be stopped.
    using RoutineHandle = std::shared_ptr<Routine>;

    /// Start-up hook: the calling thread is the main thread. Posting before this throws.
    static void InitializeAfterAssembliesLoaded();
    /// Start-up hook: from now on the queue is drained in each frame, and the main thread's own posts are queued too.
    static void InitializeAfterSceneLoad();

    /// While this is false, what the main thread posts runs at once.
    bool QueueMainThreadCalls() const { return _queueMainThreadCalls; }
    void SetQueueMainThreadCalls(bool queue) { _queueMainThreadCalls = queue; }

    /// Any thread may call these three. They take effect in the order of posting, and ignore an empty argument.
    void RunOnMainThread(std::function<void()> action);
    /// `routine` calls a coroutine: `[this] { return CountDown(); }`.
    RoutineHandle RunRoutineOnMainThread(std::function<Task<>()> routine);
    void StopRunningOnMainThread(RoutineHandle routine);

    /// Runs `work(source)` on a worker. The source is canceled with `token` and when the game quits. What the work
    /// throws is logged, and the task then gives the default result. Work that returns a task is awaited.
    template <class Work>
    auto RunOnParallelThread(Work work, CancellationToken token = {})
    {
        using Result = std::invoke_result_t<Work&, CancellationSource>;
        return RunLinked(std::type_identity<Result>(), std::move(work), Link(token));
    }

    /// Runs the next few entries. The updater calls it in each frame.
    void Tick();

private:
    template <class Result, class Work>
    static Task<Result> RunLinked(std::type_identity<Result>, Work work, CancellationSource source)
    {
        return LogFailure(
            source, [source, work] { return Jobs::Run([source, work] { return work(source); }); },
            std::type_identity<Result>());
    }

    template <class Result, class Work>
    static Task<Result> RunLinked(std::type_identity<Task<Result>>, Work work, CancellationSource source)
    {
        return LogFailure(
            source, [source, work] { return Unwrap(Jobs::Run([source, work] { return work(source); })); },
            std::type_identity<Result>());
    }

    template <class Result>
    static Task<Result> Unwrap(Task<Task<Result>> started)
    {
        co_return co_await co_await started;
    }

    template <class Start, class Result>
    static Task<Result> LogFailure(CancellationSource source, Start start, std::type_identity<Result>)
    {
        source.Token().ThrowIfCancellationRequested();
        try
        {
            co_return co_await start();
        }
        catch (const std::exception& error)
        {
            LogException(error);
        }
        co_return Result();
    }

    static CancellationSource Link(const CancellationToken& token);
    static void LogException(const std::exception& error);

    std::optional<std::thread::id> _mainThreadId;
    std::atomic<bool> _queueMainThreadCalls = false;
    Ref<Component> _updater;
    std::mutex _mutex;
    std::deque<std::function<void()>> _executionQueue;
};

}
