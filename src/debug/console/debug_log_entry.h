#pragma once

#include "runtime/date_time.h"
#include "runtime/log.h"

#include <string>

namespace Tumbletile
{

/// One line of the log as the console keeps it, already masked.
struct DebugLogEntry
{
    LogLevel logType = LogLevel::Info;
    std::string logString;
    /// Empty for a line of a level below warnings' next one up: only errors, assertions and exceptions carry one.
    std::string stackTrace;
    DateTime timestamp;

    /// The key by which a line is suppressed: the same message with another trace is another line.
    std::string TextForm() const { return logString + "\n" + stackTrace; }
};

/// The calls that led to the caller, demangled, without the log's own frames.
std::string LogStackTrace();

}
