#pragma once

#include <functional>

namespace Tumbletile
{

/// Runs a step whose failure is worth a line in the log, and must not keep the caller from going on.
void LogFailure(const std::function<void()>& step);

}
