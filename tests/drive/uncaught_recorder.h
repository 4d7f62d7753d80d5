#pragma once

#include "runtime/event.h"
#include "runtime/exception.h"
#include "runtime/uncaught.h"

#include <mutex>
#include <string>
#include <vector>

namespace Tumbletile
{

/// Keeps a description of each exception that reaches the engine, from any thread, for as long as it lives.
class UncaughtRecorder
{
public:
    UncaughtRecorder() { OnUncaught().Add(this, &UncaughtRecorder::Record); }
    ~UncaughtRecorder() { OnUncaught().Remove(this, &UncaughtRecorder::Record); }

    std::vector<std::string> Take()
    {
        std::lock_guard lock(_mutex);
        return std::exchange(_errors, {});
    }

private:
    void Record(std::exception_ptr error)
    {
        std::lock_guard lock(_mutex);
        _errors.push_back(Describe(error));
    }

    std::mutex _mutex;
    std::vector<std::string> _errors;
};

}
