#pragma once

#include "runtime/task.h"

namespace Tumbletile
{

inline namespace TaskExtensions
{

/// Lets a task run on, and gives it back. Its error, or its cancellation, goes to the handler or else to the log.
TaskBase FireAndForget(TaskBase task, std::function<void(std::exception_ptr)> exceptionHandler = {});

inline bool IsStatusSuccess(const TaskBase& task)
{
    return task.IsSucceeded();
}

}

}
