#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace Tumbletile
{

/// How serious a line of the log is, from the least to the most.
enum class LogLevel
{
    Info,
    Warning,
    Assert,
    Error,
    Exception,
};

/// The engine log. Any thread may write to it. It keeps and prints nothing itself: that is for its listeners.
namespace Log
{

/// Called on the thread that wrote the line, but never on two threads at once. What a listener itself writes to
/// the log is dropped.
using Listener = std::function<void(LogLevel level, std::string_view message)>;
using ListenerId = std::uint64_t;

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& error);
void Exception(std::exception_ptr error);

/// Lines below this level are dropped. At first everything passes.
void SetFilter(LogLevel lowest);

ListenerId AddListener(Listener listener);

/// Once this returns, the listener is not running on another thread and is not called again.
void RemoveListener(ListenerId id);

} // namespace Log

} // namespace Tumbletile
