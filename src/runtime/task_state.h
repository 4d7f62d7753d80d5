#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Tumbletile
{

enum class TaskStatus
{
    Pending,
    Succeeded,
    Faulted,
    Canceled,
};

namespace Detail
{

/// What the copies of one `Task` share: its outcome, who waits for it, and its coroutine if it has one.
class TaskState : public std::enable_shared_from_this<TaskState>
{
public:
    TaskState();

    /// Reports an error that nobody looked at.
    virtual ~TaskState();

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Pending; }
    std::exception_ptr ObserveError();
    void ThrowUnlessSucceeded();

    /// Ends the task, unless it has ended before. `store` runs first, and only for the caller that wins.
    bool Finish(TaskStatus status, std::exception_ptr error = nullptr, const std::function<void()>& store = {});

    /// False, and nothing is added, when the task has already ended.
    bool TryAddContinuation(std::function<void()> continuation);

    /// Lets `Stop` end a task that has no coroutine, such as a wait.
    void MakeStoppable() { _isStoppable = true; }
    void Stop();

    void BeginCoroutine(std::coroutine_handle<> frame);

    /// Parks the coroutine until `awaited` ends. False when it should go straight on.
    bool Suspend(std::shared_ptr<TaskState> awaited);
    void EndCoroutine(std::exception_ptr error);

    /// Destroys every coroutine that is still waiting, without resuming anyone.
    static void AbandonAll();

    /// How many `Task` values point here. A wait that only its awaiter holds stops together with it.
    std::atomic<int> handles = 0;

private:
    void Resume();
    void StopNow();
    void DestroyFrame();

    std::mutex _mutex;
    std::atomic<TaskStatus> _status = TaskStatus::Pending;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
    std::coroutine_handle<> _frame;
    std::shared_ptr<TaskState> _awaited;
    std::atomic<bool> _isObserved = false;
    bool _isStoppable = false;
    bool _isRunning = false;
    bool _isStopRequested = false;
    bool _belongsToMainThread = false;
};

template <class T>
struct ValueState : TaskState
{
    std::optional<T> value;
};

}
}
