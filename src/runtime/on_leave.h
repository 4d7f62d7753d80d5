#pragma once

#include "runtime/uncaught.h"

#include <functional>

namespace Tumbletile
{

/// Runs an action when it goes out of scope: at the end of a routine, at an error in it, or when it is stopped. An
/// error of the action itself is reported, and never escapes the destructor.
class OnLeave
{
public:
    explicit OnLeave(std::function<void()> action) : _action(std::move(action)) {}
    OnLeave(const OnLeave&) = delete;
    OnLeave& operator=(const OnLeave&) = delete;
    ~OnLeave() { Guarded(_action); }

private:
    std::function<void()> _action;
};

}
