#pragma once

#include "runtime/task.h"

namespace Tumbletile
{

/// A coroutine that a component runs and can stop. An empty routine is not running, and stopping it does nothing.
class Routine
{
public:
    Routine() = default;
    explicit Routine(TaskBase task) : _task(std::move(task)) {}

    bool IsRunning() const { return !_task.IsDone(); }
    void Stop() const { _task.Stop(); }

    /// Whoever awaits a routine goes on when it has finished, failed or been stopped.
    Task<> AsTask() const { return WhenEnded(_task); }

private:
    TaskBase _task;
};

}
