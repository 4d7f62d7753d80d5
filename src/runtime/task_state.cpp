/*
 * Holds the outcome of a task and drives its coroutine, if it has one. A coroutine enters through
 * BeginCoroutine, parks in Suspend by adding a continuation to the awaited state, and goes on in
 * Resume until EndCoroutine or StopNow destroys its frame and calls Finish. Finish settles the
 * status once, under the mutex, and then runs the continuations, which is how an ended task wakes
 * the coroutines that await it.
 */
#include "runtime/task_state.h"

#include "runtime/exception.h"
#include "runtime/main_thread.h"
#include "runtime/uncaught.h"

#include <unordered_set>
#include <utility>

namespace Tumbletile::Detail
{
namespace
{

// The main thread's unfinished coroutines. Never destroyed, since frames may end while the process does.
std::unordered_set<TaskState*>& LiveCoroutines()
{
    static auto& live = *new std::unordered_set<TaskState*>;
    return live;
}

TaskStatus StatusFor(std::exception_ptr error)
{
    if (!error)
        return TaskStatus::Succeeded;
    try
    {
        std::rethrow_exception(error);
    }
    catch (const OperationCanceledException&)
    {
        return TaskStatus::Canceled;
    }
    catch (...)
    {
        return TaskStatus::Faulted;
    }
}

}

TaskState::TaskState() = default;

TaskState::~TaskState()
{
    if (_status == TaskStatus::Faulted && !_isObserved)
        ReportUncaught(_error);
}

std::exception_ptr TaskState::ObserveError()
{
    if (!IsDone())
        return nullptr;
    _isObserved = true;
    return _error;
}

void TaskState::ThrowUnlessSucceeded()
{
    if (_status == TaskStatus::Succeeded)
        return;
    if (!IsDone())
        throw InvalidOperationException("The task has not ended yet");
    if (auto error = ObserveError())
        std::rethrow_exception(error);
    throw OperationCanceledException("The task was canceled");
}

bool TaskState::Finish(TaskStatus status, std::exception_ptr error, const std::function<void()>& store)
{
    // A continuation may drop the last outside reference, and this object must outlast the loop
    // below.
    const auto self = shared_from_this();
    std::vector<std::function<void()>> continuations;
    {
        std::scoped_lock lock(_mutex);
        if (IsDone())
            return false;
        if (store)
            store();
        _error = error;
        // An error overrides the given status: EndCoroutine passes Succeeded, yet a thrown
        // OperationCanceledException ends as Canceled.
        _status = error ? StatusFor(error) : status;
        continuations.swap(_continuations);
    }
    // Runs after the lock is released, because a continuation may come back to this state and the
    // mutex is not recursive.
    for (auto& continuation : continuations)
        Guarded(continuation);
    return true;
}

bool TaskState::TryAddContinuation(std::function<void()> continuation)
{
    std::scoped_lock lock(_mutex);
    if (IsDone())
        return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

void TaskState::Stop()
{
    if (IsDone() || !_isStoppable)
        return;
    if (_isRunning)
        _isStopRequested = true;
    else
        StopNow();
}

void TaskState::BeginCoroutine(std::coroutine_handle<> frame)
{
    _frame = frame;
    _isRunning = true;
    _isStoppable = true;
    _belongsToMainThread = MainThread::IsCurrent();
    if (_belongsToMainThread)
        LiveCoroutines().insert(this);
}

bool TaskState::Suspend(std::shared_ptr<TaskState> awaited)
{
    // Set before the continuation is added, since another thread may end the awaited task and call
    // Resume at once.
    _isRunning = false;
    _awaited = awaited;
    if (_isStopRequested)
    {
        StopNow();
        return true;
    }
    if (awaited->TryAddContinuation([self = shared_from_this()] { self->Resume(); }))
        return true;
    // The awaited task ended after await_ready had looked, so no continuation will come: undo the
    // parking and go on.
    _awaited = nullptr;
    _isRunning = true;
    return false;
}

void TaskState::EndCoroutine(std::exception_ptr error)
{
    // The promise inside the frame holds a reference to this state, so destroying the frame could
    // otherwise free it before Finish.
    const auto self = shared_from_this();
    DestroyFrame();
    Finish(TaskStatus::Succeeded, error);
}

void TaskState::AbandonAll()
{
    // Gathered first, because DestroyFrame erases from the set being walked.
    std::vector<std::shared_ptr<TaskState>> waiting;
    for (TaskState* state : LiveCoroutines())
        if (!state->_isRunning)
            waiting.push_back(state->shared_from_this());
    for (const auto& state : waiting)
    {
        state->_awaited = nullptr;
        state->_continuations.clear();
    }
    for (const auto& state : waiting)
    {
        state->DestroyFrame();
        state->Finish(TaskStatus::Canceled);
    }
}

void TaskState::Resume()
{
    if (_belongsToMainThread && !MainThread::IsCurrent())
        return MainThread::Post([self = shared_from_this()] { self->Resume(); });
    if (!_frame)
        return;
    _awaited = nullptr;
    _isRunning = true;
    _frame.resume();
}

void TaskState::StopNow()
{
    const auto self = shared_from_this();
    const auto awaited = std::exchange(_awaited, nullptr);
    // Hidden while the awaited task stops: ending that task runs the continuation from Suspend,
    // and Resume must find no frame. The frame itself still exists, so the Task in its awaiter is
    // the one handle counted here.
    const auto frame = std::exchange(_frame, nullptr);
    if (awaited && awaited->handles == 1)
        awaited->Stop();
    _frame = frame;
    DestroyFrame();
    Finish(TaskStatus::Canceled);
}

void TaskState::DestroyFrame()
{
    _isStoppable = false;
    if (_belongsToMainThread)
        LiveCoroutines().erase(this);
    if (const auto frame = std::exchange(_frame, nullptr))
        frame.destroy();
}

}
