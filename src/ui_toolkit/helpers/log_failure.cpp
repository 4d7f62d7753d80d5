/*
 * Runs a step and logs a `std::exception` it throws; anything else thrown still reaches the
 * caller.
 */
#include "ui_toolkit/helpers/log_failure.h"

#include "foundation/logging/debug.h"

namespace Tumbletile
{

void LogFailure(const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
    }
}

}
