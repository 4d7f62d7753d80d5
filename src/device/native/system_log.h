/*
 * Declares the interface of the system log and the priorities a message can have.
 */
#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"

namespace Tumbletile::Device
{

enum class LogPriority
{
    Verbose,
    Debug,
    Info,
    Warning,
    Error,
    Wtf,
};
// Has to list the same names as the enum; a new priority belongs in both.
TUMBLETILE_ENUM_NAMES(LogPriority, Verbose, Debug, Info, Warning, Error, Wtf);

/// The operating system's log. Usable from any thread.
class SystemLog : public Service<SystemLog>
{
public:
    static std::unique_ptr<SystemLog> MakeLocal();

    virtual void Write(LogPriority priority, std::string_view tag, std::string_view message) = 0;
};

}
