#include "foundation/utilities/task_extensions.h"

#include "runtime/exception.h"
#include "runtime/log.h"

namespace Tumbletile::inline TaskExtensions
{

namespace
{

Task<> ReportFailure(TaskBase task, std::function<void(std::exception_ptr)> exceptionHandler)
{
    co_await WhenEnded(task);
    if (task.IsSucceeded())
        co_return;
    const auto error = task.IsCanceled() ? std::make_exception_ptr(OperationCanceledException("The task was canceled."))
                                         : task.Error();
    if (!exceptionHandler)
    {
        Log::Exception(error);
        co_return;
    }
    try
    {
        exceptionHandler(error);
    }
    catch (...)
    {
        // The caller let the task go and asked to hear of its failure: a failing handler has no one left to tell.
    }
}

}

TaskBase FireAndForget(TaskBase task, std::function<void(std::exception_ptr)> exceptionHandler)
{
    ReportFailure(task, std::move(exceptionHandler));
    return task;
}

}
