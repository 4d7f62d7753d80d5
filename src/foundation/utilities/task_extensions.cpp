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
    if (exceptionHandler)
        exceptionHandler(error);
    else
        Log::Exception(error);
}

}

TaskBase FireAndForget(TaskBase task, std::function<void(std::exception_ptr)> exceptionHandler)
{
    ReportFailure(task, std::move(exceptionHandler));
    return task;
}

}
