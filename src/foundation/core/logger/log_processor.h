#pragma once

#include "runtime/format.h"
#include "runtime/ref.h"

#include <source_location>
#include <string>
#include <vector>

/// The core library's structured log: records with a severity, a channel and a place, for filters and listeners.
namespace Tumbletile::Tarvella::Core::Logger
{

enum class LogSeverity
{
    Message,
    Warning,
    Error,
};

/// One call of a record's stack, with the texts that listeners write for it.
struct LogStackFrame
{
    std::string methodName;
    /// The full name of the class, or of the namespace of a free function.
    std::string declaringType;
    /// The parameters' types, joined by ", ". C++ keeps no parameter names, so each is its type alone.
    std::string parameterSig;
    int lineNumber = 0;
    std::string fileName;

    /// "Type.Method(parameters) (at file:line)".
    std::string formattedMethodNameWithFileName;
    /// "Type.Method(parameters)".
    std::string formattedMethodName;
    /// "file:line", the file from its "Assets" folder on where its path has one.
    std::string formattedFileName;

    /// The call at that place of the source.
    static LogStackFrame At(const std::source_location& place);

    /// A place that a message names, such as a compiler's warning: the three texts are the message itself.
    static LogStackFrame Named(const std::string& message, std::string fileName, int lineNumber);

    void MakeFormattedNames();
};

struct LogInfo
{
    Ref<Object> source;
    std::string channel;
    LogSeverity severity;
    std::string message;

    /// The nearest frame first.
    std::vector<LogStackFrame> callstack;
};

class ILogListener
{
public:
    virtual ~ILogListener() = default;
    virtual void Log(const LogInfo& info) = 0;
};

class IFilter
{
public:
    virtual ~IFilter() = default;
    virtual bool ShouldDiscardLog(const LogInfo& info) = 0;
};

/// Any thread may log. What a listener or a filter itself logs is dropped.
namespace LogProcessor
{
constexpr std::size_t MaxMessagesToKeep = 1000;

/// Filters the record, keeps it, and hands it to the listeners and the engine's log.
void Log(const LogInfo& info);

void AddLogListener(std::shared_ptr<ILogListener> listener, bool populateWithExistingMessages = true);
void AddFilter(std::shared_ptr<IFilter> filter);
std::vector<std::shared_ptr<ILogListener>> LogListeners();

/// The first listener of that class; null when there is none.
template <class T>
std::shared_ptr<T> GetLogListener()
{
    for (const auto& listener : LogListeners())
        if (auto match = std::dynamic_pointer_cast<T>(listener))
            return match;
    return nullptr;
}

/// From now on the engine's own lines become records too.
void AttachLoggerToEngineLogger();
}

/// Where a message comes from. The place is the caller's.
struct Origin
{
    std::string channel = {};
    Ref<Object> context = {};
    std::source_location place = std::source_location::current();
};

namespace Log
{
/// These three only log in a development build.
void Info(std::string message, const Origin& origin = {});
void Warning(std::string message, const Origin& origin = {});
void Error(std::string message, const Origin& origin = {});

void LogRelease(std::string message, const Origin& origin = {});

/// The same three on a channel of their own.
void InfoChannel(std::string channel, std::string message, Ref<Object> context = {},
                 std::source_location place = std::source_location::current());
void WarningChannel(std::string channel, std::string message, Ref<Object> context = {},
                    std::source_location place = std::source_location::current());
void ErrorChannel(std::string channel, std::string message, Ref<Object> context = {},
                  std::source_location place = std::source_location::current());

/// The message with the arguments in its places {0}, {1} and so on; without arguments, the message as it is.
template <class... Args>
std::string Formatted(std::string_view message, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0)
        return std::string(message);
    else
        return Format(message, args...);
}

template <class... Args>
void InfoFormat(const Origin& origin, std::string_view message, const Args&... args)
{
    Info(Formatted(message, args...), origin);
}

template <class... Args>
void WarningFormat(const Origin& origin, std::string_view message, const Args&... args)
{
    Warning(Formatted(message, args...), origin);
}

template <class... Args>
void ErrorFormat(const Origin& origin, std::string_view message, const Args&... args)
{
    Error(Formatted(message, args...), origin);
}
}

}
