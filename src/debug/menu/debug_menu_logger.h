#pragma once

#include "runtime/log.h"

#include <memory>
#include <string>

namespace Tumbletile
{

/// Where the trace of a tester's presses goes.
class IDebugMenuLoggerImpl
{
public:
    virtual ~IDebugMenuLoggerImpl() = default;

    virtual void Log(const std::string& message) = 0;
};

/// Writes to the engine's log.
class EngineLoggerImpl final : public IDebugMenuLoggerImpl
{
public:
    void Log(const std::string& message) override { Tumbletile::Log::Info(message); }
};

/// The menu's log. All pages share it, so a new sink redirects them all.
class DebugMenuLogger
{
public:
    void SetLogger(std::unique_ptr<IDebugMenuLoggerImpl> logger) { _logger = std::move(logger); }
    void Log(const std::string& message) const { _logger->Log(message); }

private:
    std::unique_ptr<IDebugMenuLoggerImpl> _logger = std::make_unique<EngineLoggerImpl>();
};

}
