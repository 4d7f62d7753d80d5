#include "foundation/core/logger/log_processor.h"

#include "engine/host/application.h"
#include "runtime/format.h"
#include "runtime/log.h"

#include <charconv>
#include <deque>
#include <mutex>

namespace Tumbletile::Tarvella::Core::Logger
{
namespace
{

struct State
{
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<ILogListener>> listeners;
    std::vector<std::shared_ptr<IFilter>> filters;
    std::deque<LogInfo> recentMessages;
};

State& Shared()
{
    static State state;
    return state;
}

thread_local bool alreadyLogging = false;

/// Runs `work` unless this thread is already in the middle of a message.
void UnlessLogging(const std::function<void()>& work)
{
    if (std::exchange(alreadyLogging, true))
        return;
    const std::shared_ptr<void> reset(nullptr, [](void*) { alreadyLogging = false; });
    work();
}

bool IsDiscarded(const LogInfo& info)
{
    std::scoped_lock lock(Shared().mutex);
    return std::ranges::any_of(Shared().filters, [&](const auto& filter) { return filter->ShouldDiscardLog(info); });
}

void Record(const LogInfo& info)
{
    auto& state = Shared();
    std::scoped_lock lock(state.mutex);
    state.recentMessages.push_back(info);
    if (state.recentMessages.size() > LogProcessor::MaxMessagesToKeep)
        state.recentMessages.pop_front();
    for (const auto& listener : std::vector(state.listeners))
        listener->Log(info);
}

void ForwardToEngine(const LogInfo& info)
{
    constexpr std::array levels{LogLevel::Info, LogLevel::Warning, LogLevel::Error};
    Tumbletile::Log::Write(levels.at(static_cast<std::size_t>(info.severity)),
                           "[" + info.channel + "] " + info.message);
}

/// Finds the place in a short text of the form "file(line…)".
std::vector<LogStackFrame> ExtractInfoFromEngineMessage(std::string_view text)
{
    constexpr std::size_t maxLength = 100;
    const std::size_t open = text.rfind('(', text.rfind(')'));
    int line = 0;
    if (text.size() > maxLength || open == text.npos ||
        std::from_chars(text.data() + open + 1, text.data() + text.size(), line).ec != std::errc())
        return {};
    return {{std::string(text), std::string(text.substr(0, open)), line}};
}

void EngineLogHandler(LogLevel level, std::string_view text)
{
    LogInfo info{{}, "", LogSeverity::Message, std::string(text), {}};
    if (level != LogLevel::Info)
    {
        info.severity = level == LogLevel::Warning ? LogSeverity::Warning : LogSeverity::Error;
        info.callstack = ExtractInfoFromEngineMessage(text);
    }
    UnlessLogging([&] { Record(info); });
}

void Write(LogSeverity severity, std::string message, const Origin& origin)
{
    const LogStackFrame frame{origin.place.function_name(), origin.place.file_name(),
                              static_cast<int>(origin.place.line())};
    LogProcessor::Log({origin.context, origin.channel, severity, std::move(message), {frame}});
}

void WriteInDevelopment(LogSeverity severity, std::string message, const Origin& origin)
{
    if (Application::IsDevelopmentBuild())
        Write(severity, std::move(message), origin);
}

}

std::string LogStackFrame::FormattedMethodNameWithFileName() const
{
    return Format("{0} (at {1}:{2})", methodName, fileName, lineNumber);
}

void LogProcessor::Log(const LogInfo& info)
{
    UnlessLogging([&] {
        if (IsDiscarded(info))
            return;
        Record(info);
        ForwardToEngine(info);
    });
}

void LogProcessor::AddLogListener(std::shared_ptr<ILogListener> listener, bool populateWithExistingMessages)
{
    auto& state = Shared();
    std::scoped_lock lock(state.mutex);
    if (populateWithExistingMessages)
        for (const auto& info : std::deque(state.recentMessages))
            listener->Log(info);
    if (std::ranges::count(state.listeners, listener) == 0)
        state.listeners.push_back(std::move(listener));
}

void LogProcessor::AddFilter(std::shared_ptr<IFilter> filter)
{
    std::scoped_lock lock(Shared().mutex);
    Shared().filters.push_back(std::move(filter));
}

std::vector<std::shared_ptr<ILogListener>> LogProcessor::LogListeners()
{
    std::scoped_lock lock(Shared().mutex);
    return Shared().listeners;
}

void LogProcessor::AttachLoggerToEngineLogger()
{
    [[maybe_unused]] static const auto once = Tumbletile::Log::AddListener(EngineLogHandler);
}

void Log::Info(std::string message, const Origin& origin)
{
    WriteInDevelopment(LogSeverity::Message, std::move(message), origin);
}

void Log::Warning(std::string message, const Origin& origin)
{
    WriteInDevelopment(LogSeverity::Warning, std::move(message), origin);
}

void Log::Error(std::string message, const Origin& origin)
{
    WriteInDevelopment(LogSeverity::Error, std::move(message), origin);
}

void Log::LogRelease(std::string message, const Origin& origin)
{
    Write(LogSeverity::Message, std::move(message), origin);
}

}
