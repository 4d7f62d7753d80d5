/*
 * Brings two streams of messages into one process-wide store of recent records and hands them to
 * the listeners. Messages of this log pass the filters, are recorded and then go to the engine's
 * log. Lines of the engine's log come in through `EngineLogHandler` and are recorded without
 * asking the filters. A flag for each thread drops what is logged while that thread is handling a
 * message, including a forwarded line that comes back on it, which would otherwise be recorded
 * twice.
 */
#include "foundation/core/logger/log_processor.h"

#include "engine/host/application.h"
#include "runtime/format.h"
#include "runtime/log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <mutex>

namespace Tumbletile::Tarvella::Core::Logger
{
namespace
{

struct State
{
    // Recursive, because listeners and filters run while it is held and may call back into
    // `LogProcessor` on the same thread.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<ILogListener>> listeners;
    std::vector<std::shared_ptr<IFilter>> filters;
    std::deque<LogInfo> recentMessages;
};

State& Shared()
{
    // Built on first use, so a message logged while static objects are still being set up finds it
    // ready.
    static State state;
    return state;
}

// Separate for each thread, so a message in progress on one does not suppress those of another.
thread_local bool alreadyLogging = false;

struct FunctionName
{
    std::string type;
    std::string method;
    std::string parameters;
};

/// Where the text holds `wanted` outside any brackets, searching from the end; npos where it does not.
std::size_t LastOutsideBrackets(std::string_view text, std::string_view wanted)
{
    // The scan runs backwards, so a closing bracket raises the depth and an opening one lowers it.
    // In "Type::Get<A::B>" the search for "::" skips the one at 11 and returns 4.
    int depth = 0;
    for (std::size_t index = text.size(); index-- > 0;)
    {
        const char letter = text[index];
        if (letter == ')' || letter == '>' || letter == ']')
            ++depth;
        else if (letter == '(' || letter == '<' || letter == '[')
            --depth;
        else if (depth == 0 && text.substr(index).starts_with(wanted))
            return index;
    }
    return text.npos;
}

/// The compiler's name of a function, "void Space::Type::Method(int, float) const [T = int]", in its parts.
FunctionName SplitFunctionName(std::string_view text)
{
    // The template arguments may hold parentheses of their own, so they must go before the last
    // `)` is looked for.
    if (text.ends_with(']'))
        if (const std::size_t arguments = text.rfind(" ["); arguments != text.npos)
            text = text.substr(0, arguments);
    const std::size_t close = text.rfind(')');
    if (close == text.npos)
        return {.type = {}, .method = std::string(text), .parameters = {}};
    // Walks back from the closing parenthesis to the one that opens the parameter list; pairs
    // nested inside, as in "void (*)(int)", raise and lower the depth on the way.
    int depth = 0;
    std::size_t open = close;
    for (; open-- > 0;)
    {
        if (text[open] == ')')
            ++depth;
        else if (text[open] == '(' && depth-- == 0)
            break;
    }
    // If nothing matched, the loop's last decrement has wrapped `open` from 0 to npos.
    if (open == text.npos)
        return {.type = {}, .method = std::string(text), .parameters = {}};

    // Cuts off the return type. For "void Space::Type::Method(int, float)" this leaves
    // "Space::Type::Method", which is split below into the type "Space::Type" and the method
    // "Method". A name without a scope leaves the type empty.
    std::string_view name = text.substr(0, open);
    if (const std::size_t space = LastOutsideBrackets(name, " "); space != name.npos)
        name = name.substr(space + 1);
    FunctionName parts{
        .type = {}, .method = std::string(name), .parameters = std::string(text.substr(open + 1, close - open - 1))};
    if (const std::size_t scope = LastOutsideBrackets(name, "::"); scope != name.npos)
    {
        parts.type = std::string(name.substr(0, scope));
        parts.method = std::string(name.substr(scope + 2));
    }
    return parts;
}

/// Runs `work` unless this thread is already in the middle of a message.
void UnlessLogging(const std::function<void()>& work)
{
    // A nested call leaves here, before `reset` exists, so only the outermost call clears the
    // flag.
    if (std::exchange(alreadyLogging, true))
        return;
    // A shared pointer runs its deleter even for a null pointer, so the flag is cleared on every
    // way out, also when `work` throws.
    const std::shared_ptr<void> reset(nullptr, [](void*) { alreadyLogging = false; });
    work();
}

bool IsDiscarded(const LogInfo& info)
{
    std::scoped_lock lock(Shared().mutex);
    // Stops at the first filter that discards the record; the later ones are not asked.
    return std::ranges::any_of(Shared().filters, [&](const auto& filter) { return filter->ShouldDiscardLog(info); });
}

void Record(const LogInfo& info)
{
    auto& state = Shared();
    std::scoped_lock lock(state.mutex);
    state.recentMessages.push_back(info);
    // The record is already in the queue, so the 1001st pushes out the oldest.
    if (state.recentMessages.size() > LogProcessor::MaxMessagesToKeep)
        state.recentMessages.pop_front();
    // Runs under the lock, so listeners get one record at a time. The copy keeps the loop valid if
    // one of them adds a listener.
    for (const auto& listener : std::vector(state.listeners))
        listener->Log(info);
}

void ForwardToEngine(const LogInfo& info)
{
    // Indexed by the severity's number, so the order must follow `LogSeverity`. A severity added
    // there without a level here makes `at` throw.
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
    return {LogStackFrame::Named(std::string(text), std::string(text.substr(0, open)), line)};
}

void EngineLogHandler(LogLevel level, std::string_view text)
{
    LogInfo info{{}, "", LogSeverity::Message, std::string(text), {}};
    // Plain information gets no call stack, and a level other than information or warning counts
    // as an error.
    if (level != LogLevel::Info)
    {
        info.severity = level == LogLevel::Warning ? LogSeverity::Warning : LogSeverity::Error;
        info.callstack = ExtractInfoFromEngineMessage(text);
    }
    UnlessLogging([&] { Record(info); });
}

void Write(LogSeverity severity, std::string message, const Origin& origin)
{
    LogProcessor::Log(
        {origin.context, origin.channel, severity, std::move(message), {LogStackFrame::At(origin.place)}});
}

void WriteInDevelopment(LogSeverity severity, std::string message, const Origin& origin)
{
    if (Application::IsDevelopmentBuild())
        Write(severity, std::move(message), origin);
}

}

LogStackFrame LogStackFrame::At(const std::source_location& place)
{
    FunctionName name = SplitFunctionName(place.function_name());
    LogStackFrame frame;
    frame.methodName = std::move(name.method);
    frame.declaringType = std::move(name.type);
    frame.parameterSig = std::move(name.parameters);
    frame.lineNumber = static_cast<int>(place.line());
    frame.fileName = place.file_name();
    // Must come last, as it builds its texts from the fields set above.
    frame.MakeFormattedNames();
    return frame;
}

LogStackFrame LogStackFrame::Named(const std::string& message, std::string fileName, int lineNumber)
{
    LogStackFrame frame;
    frame.lineNumber = lineNumber;
    frame.fileName = std::move(fileName);
    frame.formattedMethodNameWithFileName = message;
    frame.formattedMethodName = message;
    frame.formattedFileName = message;
    return frame;
}

void LogStackFrame::MakeFormattedNames()
{
    formattedMethodName = Format("{0}.{1}({2})", declaringType, methodName, parameterSig);
    std::string file = fileName;
    if (const auto assets =
            std::ranges::search(file, std::string_view("assets"),
                                [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
        !assets.empty() && assets.begin() != file.begin())
        file.erase(file.begin(), assets.begin());
    formattedFileName = Format("{0}:{1}", file, lineNumber);
    formattedMethodNameWithFileName = Format("{0} (at {1})", formattedMethodName, formattedFileName);
}

void LogProcessor::Log(const LogInfo& info)
{
    UnlessLogging([&] {
        if (IsDiscarded(info))
            return;
        // Takes the lock anew after the filters and releases it before the engine's log is called.
        Record(info);
        ForwardToEngine(info);
    });
}

void LogProcessor::AddLogListener(std::shared_ptr<ILogListener> listener, bool populateWithExistingMessages)
{
    auto& state = Shared();
    std::scoped_lock lock(state.mutex);
    // The lock is held from the replay to the registration, so no record of another thread is
    // missed or delivered twice in between. The copy keeps the loop valid if the listener causes a
    // new record.
    if (populateWithExistingMessages)
        for (const auto& info : std::deque(state.recentMessages))
            listener->Log(info);
    // A listener that is already registered is not added again, though it has been sent the old
    // messages once more.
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
    // Returns a copy, which the caller can walk without the lock.
    return Shared().listeners;
}

void LogProcessor::AttachLoggerToEngineLogger()
{
    // The static makes the first call register the handler and later ones do nothing.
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
    // Calls `Write` directly, and so logs in every build.
    Write(LogSeverity::Message, std::move(message), origin);
}

void Log::InfoChannel(std::string channel, std::string message, Ref<Object> context, std::source_location place)
{
    // Passes `place` on, since the default in `Origin` would name this line and not the caller's.
    Info(std::move(message), {std::move(channel), std::move(context), place});
}

void Log::WarningChannel(std::string channel, std::string message, Ref<Object> context, std::source_location place)
{
    Warning(std::move(message), {std::move(channel), std::move(context), place});
}

void Log::ErrorChannel(std::string channel, std::string message, Ref<Object> context, std::source_location place)
{
    Error(std::move(message), {std::move(channel), std::move(context), place});
}

}
