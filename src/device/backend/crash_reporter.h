#pragma once

#include "device/service.h"

#include <exception>
#include <string_view>

namespace Tumbletile::Device
{

/// The backend's crash reporter. Any thread may call it.
class CrashReporter : public Service<CrashReporter>
{
public:
    static std::unique_ptr<CrashReporter> MakeLocal();

    /// While this is off nothing leaves the game. The switch is kept across launches.
    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;

    virtual void Log(std::string_view message) = 0;
    /// Records a non-fatal error.
    virtual void LogException(const std::exception& error) = 0;
    virtual void SetUserId(std::string_view identifier) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}
