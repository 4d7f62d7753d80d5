/*
 * Sends unhandled exceptions to the log and then to the subscribers of an event, after filtering
 * out cancellations by rethrowing and catching them.
 */
#include "runtime/uncaught.h"

#include "runtime/event.h"
#include "runtime/exception.h"
#include "runtime/log.h"

namespace Tumbletile
{
namespace
{

bool IsCancellation(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const OperationCanceledException&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

}

Event<std::exception_ptr>& OnUncaught()
{
    // Never destroyed: a task that is dropped while the process exits may still report.
    static auto& event = *new Event<std::exception_ptr>;
    return event;
}

void ReportUncaught(std::exception_ptr error) noexcept
{
    thread_local bool reporting = false;
    // If the log or a subscriber throws, Guarded calls back into this function; the flag, one per
    // thread, drops that second error instead of recursing.
    if (reporting || IsCancellation(error))
        return;
    reporting = true;
    Guarded([&] { Log::Exception(error); });
    Guarded([&] { OnUncaught().Invoke(error); });
    reporting = false;
}

}
