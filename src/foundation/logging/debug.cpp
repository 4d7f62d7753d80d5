/*
 * Sends log lines to the engine log and, when the switches allow it, breadcrumbs to the crash
 * reporter. The switches are one shared set, and the breadcrumb calls end in
 * `LogBreadcrumb(std::string_view)`, which checks the main switch itself. `Initialize` fixes the
 * log filter once, while `IsDebugBuild` asks the test-device callback anew at each call.
 */
#include "foundation/logging/debug.h"

#include "device/backend/crash_reporter.h"
#include "engine/host/application.h"
#include "runtime/stack_trace.h"
#include "runtime/strings.h"
#include "runtime/type_name.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>

namespace Tumbletile
{

namespace
{

struct Switches
{
    std::atomic<bool> breadcrumbsEnabled = false;
    std::atomic<bool> breadcrumbsOnTopOfLogs = false;
    bool isEngineDebugBuild = false;
    std::function<bool()> isTestDevice;
};

// Built on first use, so a call during static initialization finds the switches ready.
Switches& TheSwitches()
{
    static Switches switches;
    return switches;
}

/// Turns "void Tumbletile::MainLib::Inventory::Save(int)" into "MainLib.Inventory Save".
std::string MethodBreadcrumb(std::string_view function)
{
    // This goes first because "(anonymous namespace)" has a parenthesis of its own, where the next
    // step would cut the name short.
    std::string signature = Strings::Replace(function, "(anonymous namespace)::", "");
    signature = signature.substr(0, signature.find('('));
    // Drops the return type. Without a separator `find_last_of` gives `npos`, and adding 1 wraps
    // to 0, which keeps the whole text.
    signature = signature.substr(signature.find_last_of(" *&") + 1);
    std::string name = Strings::Replace(Strings::Replace(signature, "Tumbletile::", ""), "::", ".");
    if (const auto lastDot = name.rfind('.'); lastDot != std::string::npos)
        name[lastDot] = ' ';
    return name;
}

}

void Debug::Initialize(std::function<bool()> isTestDevice)
{
    TheSwitches().isEngineDebugBuild = Application::IsDevelopmentBuild();
    TheSwitches().isTestDevice = std::move(isTestDevice);
    // Must follow the two assignments, since `IsDebugBuild` reads both. A later change in the
    // callback's answer does not move the filter.
    Log::SetFilter(IsDebugBuild() ? LogLevel::Info : LogLevel::Error);
}

bool Debug::IsDebugBuild()
{
    const Switches& switches = TheSwitches();
    // The callback may be empty, and calling an empty `std::function` would throw.
    return switches.isEngineDebugBuild || (switches.isTestDevice && switches.isTestDevice());
}

void Debug::Log(std::string_view message)
{
    // Before `::` only types and namespaces are looked up, so this `Log` is the engine log and not
    // the method of that name.
    Log::Info(message);
    if (TheSwitches().breadcrumbsOnTopOfLogs)
        LogBreadcrumb(message);
}

void Debug::Log(std::string_view log, std::optional<Color> color, std::string_view context)
{
    // The format below writes its own "#", so the first character of the hex text is dropped. This
    // overload goes through `LogFormat` and leaves no breadcrumb.
    const std::string hex = color.value_or(Color::Gray()).ToHex().substr(1);
    LogFormat("[<b>{0}</b>]: <color=#{1}>{2}</color>", context, hex, log);
}

void Debug::LogWarning(std::string_view message)
{
    Log::Warning(message);
}

void Debug::LogError(std::string_view message)
{
    Log::Error(message);
    if (TheSwitches().breadcrumbsOnTopOfLogs)
        LogBreadcrumb(message);
}

void Debug::LogException(const std::exception& exception)
{
    Log::Exception(exception);
}

void Debug::LogException(std::exception_ptr exception)
{
    Log::Exception(std::move(exception));
}

void Debug::Assert(bool condition, std::string_view message)
{
    if (!condition)
        Log::Write(LogLevel::Assert, message);
}

void Debug::LogHandledException(const HandledException& exception)
{
    Log("Handled exception: " + exception.Message(), Color::Magenta());
    Device::CrashReporter::Get().LogException(exception);
}

void Debug::SetBreadcrumbsEnabled(bool enabled)
{
    TheSwitches().breadcrumbsEnabled = enabled;
}

void Debug::SetBreadcrumbsOnTopOfLogs(bool enabled)
{
    TheSwitches().breadcrumbsOnTopOfLogs = enabled;
}

void Debug::LogBreadcrumb(std::string_view breadcrumb)
{
    if (TheSwitches().breadcrumbsEnabled)
        Device::CrashReporter::Get().Log(breadcrumb);
}

void Debug::LogBreadcrumb(const std::type_info& type, std::string_view memberName)
{
    // Tested here as well as in the call below, to spare building the text when breadcrumbs are
    // off.
    if (TheSwitches().breadcrumbsEnabled)
        LogBreadcrumb(Format("{0} {1}", TypeName(type), memberName));
}

void Debug::LogBreadcrumbFromStack(std::source_location caller)
{
    if (TheSwitches().breadcrumbsEnabled)
        LogBreadcrumb(MethodBreadcrumb(caller.function_name()));
}

void Debug::LogBreadcrumbFromStack_Full()
{
    if (!TheSwitches().breadcrumbsEnabled)
        return;
    for (const std::string& frame : StackTrace())
        LogBreadcrumb(frame);
}

}
