#pragma once

#include "platform/native_logger/native_logger.h"

namespace Tumbletile
{

/// Writes to the game's log, for a run outside a phone.
class NativeLoggerEditor final : public INativeLogger
{
public:
    void LogVerbose(std::string_view message) override { LogInfo(message); }
    void LogDebug(std::string_view message) override { LogInfo(message); }
    void LogInfo(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
};

/// Picks the logger of the running platform.
class NativeLoggerFactory
{
public:
    static std::shared_ptr<INativeLogger> CreateImplementation();
};

}
