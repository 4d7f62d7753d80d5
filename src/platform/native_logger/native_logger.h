/*
 * Lets code log through static methods while the actual logger is chosen elsewhere and found
 * through the service locator. Each static method names the interface method for its level, and
 * Write calls that on the current instance.
 */
#pragma once

#include "app_core/modules/service_locator.h"

#include <string_view>

namespace Tumbletile
{

/// The device's own log.
class INativeLogger
{
public:
    virtual ~INativeLogger() = default;

    virtual void LogVerbose(std::string_view message) = 0;
    virtual void LogDebug(std::string_view message) = 0;
    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

/// Writes to the device's log, once its module has started.
class NativeLogger : public MainLib::ServiceLocator<INativeLogger>
{
public:
    static void Verbose(std::string_view message) { Write(&INativeLogger::LogVerbose, message); }
    static void Debug(std::string_view message) { Write(&INativeLogger::LogDebug, message); }
    static void Info(std::string_view message) { Write(&INativeLogger::LogInfo, message); }
    static void Warning(std::string_view message) { Write(&INativeLogger::LogWarning, message); }
    static void Error(std::string_view message) { Write(&INativeLogger::LogError, message); }

private:
    // The call through the member pointer is still virtual, so the override of the installed
    // logger runs.
    static void Write(void (INativeLogger::*log)(std::string_view), std::string_view message)
    {
        // Without an instance the message is dropped, not queued for later.
        if (INativeLogger* logger = Instance())
            (logger->*log)(message);
    }
};

}
