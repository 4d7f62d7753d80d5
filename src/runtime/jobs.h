#pragma once

#include "runtime/cancellation.h"
#include "runtime/task.h"

/// Work on a few worker threads.
namespace Tumbletile::Jobs
{

/// How many workers the shared jobs have.
std::size_t WorkerCount();

/// Queues work that nobody waits for. After `Shutdown` it is dropped.
void Enqueue(std::function<void()> work);

/// The same, ahead of the work queued before: for work that a thread is waiting for.
void EnqueueFirst(std::function<void()> work);

/// Runs `work` on a worker. The task ends on the main thread, at the start of a later frame.
Task<> RunAction(std::function<void()> work);

template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> Run(Work work)
{
    if constexpr (std::is_void_v<Result>)
        co_await RunAction(std::move(work));
    else
    {
        auto result = std::make_shared<std::optional<Result>>();
        co_await RunAction([result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_return std::move(**result);
    }
}

/// Queues work that nobody waits for and that may wait long on the outside world, on the workers below.
void EnqueueUnsettled(std::function<void()> work);

/// The same for work that may wait long on the outside world, such as a server that never answers. It runs on workers
/// of its own, which `Settle` does not wait for, so that it holds up no run on virtual time; `Shutdown` joins them.
Task<> RunUnsettled(std::function<void()> work);

/// Canceled when the game ends. Long work should look at it.
CancellationToken Stopping();

/// Blocks until no job is queued or running, so that a run on virtual time repeats exactly.
void Settle();

/// Drops the queued jobs and joins the workers.
void Shutdown();

}
