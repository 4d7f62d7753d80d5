/*
 * Implements the parts of tasks that do not depend on the result type. A task, the coroutine or
 * source that completes it and its waiting callbacks meet in one shared TaskState. Tasks count
 * themselves in that state, so a source dropped unfinished cancels it only while a task still
 * refers to it. A task without a state reads as succeeded.
 */
#include "runtime/task.h"

#include "runtime/exception.h"
#include "runtime/main_thread.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{

TaskBase::TaskBase(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state))
{
    if (_state)
        ++_state->handles;
}

TaskBase::TaskBase(const TaskBase& other) : TaskBase(other._state) {}

// The moved-from task is left with a null state, so its destructor does not count down and the
// total stays right.
TaskBase::TaskBase(TaskBase&& other) noexcept = default;

TaskBase& TaskBase::operator=(TaskBase other) noexcept
{
    _state.swap(other._state);
    return *this;
}

TaskBase::~TaskBase()
{
    if (_state)
        --_state->handles;
}

TaskStatus TaskBase::Status() const
{
    return _state ? _state->Status() : TaskStatus::Succeeded;
}

std::exception_ptr TaskBase::Error() const
{
    return _state ? _state->ObserveError() : nullptr;
}

void TaskBase::WhenDone(std::function<void()> callback) const
{
    // Calls back at once on the calling thread if the task is done or takes no more continuations;
    // otherwise the callback goes through MainThread.
    if (IsDone() || !_state->TryAddContinuation([callback] { MainThread::Run(callback); }))
        callback();
}

void TaskBase::Forget() const
{
    // Holds a plain pointer: the state keeps this callback, and a shared pointer in it would make
    // the state own itself.
    auto report = [state = _state.get()] {
        if (state->Status() == TaskStatus::Faulted)
            ReportUncaught(state->ObserveError());
    };
    if (_state && !_state->TryAddContinuation(report))
        report();
}

void TaskBase::Stop() const
{
    if (_state)
        _state->Stop();
}

void TaskBase::ThrowUnlessSucceeded(bool needsValue) const
{
    if (_state)
        _state->ThrowUnlessSucceeded();
    else if (needsValue)
        throw InvalidOperationException("The task was never started, so it has no result");
}

namespace Detail
{

PromiseBase::PromiseBase() = default;
PromiseBase::~PromiseBase() = default;

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept
{
    promise._state->EndCoroutine(promise._error);
}

void PromiseBase::unhandled_exception() noexcept
{
    _error = std::current_exception();
}

void PromiseBase::Begin(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state)
{
    _state = state ? std::move(state) : std::make_shared<TaskState>();
    _state->BeginCoroutine(frame);
}

// Shared by the copies of a source, so its destructor runs when the last copy goes.
struct SourceBase::Owner
{
    std::shared_ptr<TaskState> state;

    // Posted, so that no awaiter runs in the middle of somebody's destructor.
    ~Owner()
    {
        if (!state->IsDone() && state->handles > 0)
            MainThread::Post([state = state] { state->Finish(TaskStatus::Canceled); });
    }
};

SourceBase::SourceBase(std::shared_ptr<TaskState> state) : _owner(std::make_shared<Owner>(std::move(state))) {}

const std::shared_ptr<TaskState>& SourceBase::State() const
{
    return _owner->state;
}

bool SourceBase::SetException(std::exception_ptr error) const
{
    return State()->Finish(TaskStatus::Faulted, error);
}

bool SourceBase::SetCanceled() const
{
    return State()->Finish(TaskStatus::Canceled);
}

bool SourceBase::IsDone() const
{
    return State()->IsDone();
}

}

Task<> WhenAll(std::vector<TaskBase> tasks)
{
    for (const auto& task : tasks)
        co_await WhenEnded(task);
    // Reached once all tasks have ended, so a failure is thrown only then, and the first in list
    // order wins.
    for (const auto& task : tasks)
        Task<>(task.State()).Result();
}

Task<int> WhenAny(std::vector<TaskBase> tasks)
{
    if (tasks.empty())
        throw ArgumentException("WhenAny needs at least one task");
    TaskSource<int> first;
    for (int index = 0; index < std::ssize(tasks); ++index)
        tasks[index].WhenDone([first, index] { first.SetResult(index); });
    co_return co_await first;
}

Task<> WhenEnded(const TaskBase& task)
{
    if (task.IsDone())
        return CompletedTask();
    TaskSource<> ended;
    // The callback's copy keeps the source alive after this function returns; without it the
    // returned task would be canceled.
    task.WhenDone([ended] { ended.SetResult(); });
    return ended.GetTask();
}

}
