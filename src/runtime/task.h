#pragma once

#include "runtime/task_state.h"

#include <type_traits>
#include <utility>

namespace Tumbletile
{

template <class T = void>
class Task;

namespace Detail
{

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

template <class T>
class Promise;

}

/// The part of `Task` that does not depend on its result. A task made by default counts as succeeded.
class TaskBase
{
public:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<Detail::TaskState> state);
    TaskBase(const TaskBase& other);
    TaskBase(TaskBase&& other) noexcept;
    TaskBase& operator=(TaskBase other) noexcept;
    ~TaskBase();

    TaskStatus Status() const;
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    /// What the task threw, or null. Asking makes the error the caller's to handle.
    std::exception_ptr Error() const;

    /// Calls back when the task ends in any way: at once if it has, otherwise on the main thread.
    void WhenDone(std::function<void()> callback) const;

    /// Nobody will await this task: reports its error as soon as there is one.
    void Forget() const;

    /// Ends a coroutine where it waits, as canceled, together with the call or wait that only it is awaiting. Called
    /// from inside the coroutine, it takes effect at the next real wait.
    void Stop() const;

    const std::shared_ptr<Detail::TaskState>& State() const { return _state; }

protected:
    void ThrowUnlessSucceeded(bool needsValue) const;

private:
    std::shared_ptr<Detail::TaskState> _state;
};

/// Work that ends later. As a coroutine it starts at once and runs to its first real wait; it goes on whether or not
/// the caller keeps the task, and resumes on the main thread when it was started there. A member coroutine keeps the
/// memory of a shared object alive. An error that nobody awaits is reported; a cancellation is not.
///
/// A coroutine can await a task, or anything with an `AsTask()`. Awaiting a canceled task throws
/// `OperationCanceledException`.
template <class T>
class Task : public TaskBase
{
public:
    using promise_type = Detail::Promise<T>;
    using TaskBase::TaskBase;

    /// The result of a task that has ended. Throws what the task threw.
    T Result() const
    {
        ThrowUnlessSucceeded(!std::is_void_v<T>);
        if constexpr (!std::is_void_v<T>)
        {
            auto& value = *static_cast<Detail::ValueState<T>&>(*State()).value;
            if constexpr (std::is_copy_constructible_v<T>)
                return value;
            else
                return std::move(value);
        }
    }
};

namespace Detail
{

class PromiseBase
{
public:
    struct FinalAwaiter
    {
        PromiseBase& promise;

        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() noexcept {}
    };

    template <class T>
    struct Awaiter
    {
        Task<T> task;
        TaskState& waiter;

        bool await_ready() const { return task.IsDone(); }
        bool await_suspend(std::coroutine_handle<>) { return waiter.Suspend(task.State()); }
        T await_resume() const { return task.Result(); }
    };

    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept;

    template <class T>
    Awaiter<T> await_transform(Task<T> task)
    {
        return {std::move(task), *_state};
    }

    template <class Awaitable>
        requires requires(Awaitable& awaitable) { awaitable.AsTask(); }
    auto await_transform(Awaitable&& awaitable)
    {
        return await_transform(awaitable.AsTask());
    }

protected:
    PromiseBase();

    template <class First>
    void KeepAlive(First& first)
    {
        if constexpr (requires { first.weak_from_this(); })
            _self = first.weak_from_this().lock();
    }

    /// Makes the state of a coroutine without a result when given none.
    void Begin(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state = nullptr);

    std::shared_ptr<TaskState> _state;

private:
    std::shared_ptr<const void> _self;
    std::exception_ptr _error;
};

template <class T>
class ReturningPromise : public PromiseBase
{
public:
    template <class Value = T>
    void return_value(Value&& value)
    {
        static_cast<ValueState<T>&>(*_state).value.emplace(std::forward<Value>(value));
    }
};

template <>
class ReturningPromise<void> : public PromiseBase
{
public:
    void return_void() {}
};

template <class T>
class Promise : public ReturningPromise<T>
{
public:
    Promise() = default;

    /// The compiler passes a member coroutine's object first.
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...)
    {
        this->KeepAlive(first);
    }

    Task<T> get_return_object()
    {
        const auto frame = std::coroutine_handle<Promise>::from_promise(*this);
        if constexpr (std::is_void_v<T>)
            this->Begin(frame);
        else
            this->Begin(frame, std::make_shared<ValueState<T>>());
        return Task<T>(this->_state);
    }
};

/// The part of `TaskSource` that does not depend on its result.
class SourceBase
{
public:
    bool SetException(std::exception_ptr error) const;
    bool SetCanceled() const;
    bool IsDone() const;

protected:
    explicit SourceBase(std::shared_ptr<TaskState> state);
    const std::shared_ptr<TaskState>& State() const;

private:
    struct Owner;
    std::shared_ptr<Owner> _owner;
};

}

/// Ends a task by hand, from any thread; only the first outcome counts. Copies share the task, which is canceled when
/// the last copy goes without having ended it.
template <class T = void>
class TaskSource : public Detail::SourceBase
{
public:
    TaskSource() : SourceBase(std::make_shared<Detail::StateOf<T>>()) {}

    Task<T> GetTask() const { return Task<T>(State()); }
    Task<T> AsTask() const { return GetTask(); }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return State()->Finish(TaskStatus::Succeeded);
    }

    template <class Value = T>
        requires(!std::is_void_v<T>)
    bool SetResult(Value&& value) const
    {
        auto& state = static_cast<Detail::ValueState<T>&>(*State());
        return state.Finish(TaskStatus::Succeeded, nullptr, [&] { state.value.emplace(std::forward<Value>(value)); });
    }
};

inline Task<> CompletedTask()
{
    return {};
}

template <class T>
Task<T> FromResult(T value)
{
    co_return value;
}

/// Ends when all have ended, and then throws the first error among them.
Task<> WhenAll(std::vector<TaskBase> tasks);

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks)
{
    return WhenAll(std::vector<TaskBase>(tasks.begin(), tasks.end()));
}

template <class... T>
Task<> WhenAll(Task<T>... tasks)
{
    return WhenAll(std::vector<TaskBase>{std::move(tasks)...});
}

/// Gives the index of the first task to end in any way. The others go on.
Task<int> WhenAny(std::vector<TaskBase> tasks);

template <class... T>
Task<int> WhenAny(Task<T>... tasks)
{
    return WhenAny(std::vector<TaskBase>{std::move(tasks)...});
}

/// Succeeds when the task ends in any way.
Task<> WhenEnded(const TaskBase& task);

}
