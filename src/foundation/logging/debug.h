#pragma once

#include "engine/math/color.h"
#include "foundation/logging/handled_exception.h"
#include "runtime/format.h"
#include "runtime/log.h"

#include <functional>
#include <optional>
#include <source_location>
#include <string_view>
#include <typeinfo>

namespace Tumbletile
{

/// Where the whole game logs: to the engine log, and as breadcrumbs to the crash reporter. Any thread may call it.
class Debug
{
public:
    /// Start-up hook: lets everything through in a development build or on a test device, and only errors otherwise.
    static void Initialize(std::function<bool()> isTestDevice);

    /// A development build or a test device. Evaluated at every call.
    static bool IsDebugBuild();

    static void Log(std::string_view message);
    /// A tagged line in a colour, which is grey unless given.
    static void Log(std::string_view log, std::optional<Color> color, std::string_view context = {});
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    /// Logs when the condition is false; never throws or stops.
    static void Assert(bool condition, std::string_view message);

    /// Logs the exception, and sends it to the crash reporter as a non-fatal error.
    static void LogHandledException(const HandledException& exception);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args)
    {
        Tumbletile::Log::Info(Format(format, args...));
    }

    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args)
    {
        Tumbletile::Log::Warning(Format(format, args...));
    }

    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args)
    {
        Tumbletile::Log::Error(Format(format, args...));
    }

    static void SetBreadcrumbsEnabled(bool enabled);
    /// With breadcrumbs enabled, makes the plain `Log` and `LogError` leave one too.
    static void SetBreadcrumbsOnTopOfLogs(bool enabled);

    static void LogBreadcrumb(std::string_view breadcrumb);
    static void LogBreadcrumb(const std::type_info& type, std::string_view memberName);

    /// `Debug::LogBreadcrumb(this, "Initialize")`
    template <class T>
        requires std::is_class_v<T>
    static void LogBreadcrumb(const T* object, std::string_view memberName = "No_containing_member")
    {
        LogBreadcrumb(typeid(*object), memberName);
    }

    /// Leaves the calling function's class and name.
    static void LogBreadcrumbFromStack(std::source_location caller = std::source_location::current());
    /// Leaves one breadcrumb for each frame of the stack.
    static void LogBreadcrumbFromStack_Full();
};

}
