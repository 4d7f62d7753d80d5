#pragma once

#include <exception>
#include <utility>

namespace Tumbletile
{

template <class... Args>
class Event;

/// Logs an exception that nothing handled and raises `OnUncaught`. A cancellation is no error and is dropped.
void ReportUncaught(std::exception_ptr error) noexcept;

/// Raised, on any thread, for each exception that reached the engine. The driver and the tests fail on it.
Event<std::exception_ptr>& OnUncaught();

/// Runs a hook or callback, reports what it throws and goes on. False when it threw.
template <class Callback>
bool Guarded(Callback&& callback) noexcept
{
    try
    {
        std::forward<Callback>(callback)();
        return true;
    }
    catch (...)
    {
        ReportUncaught(std::current_exception());
        return false;
    }
}

}
