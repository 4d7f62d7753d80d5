/*
 * Offers one static method per log priority, each with or without a tag. The form without a tag
 * adds the default one and calls the form with a tag, which reaches the system log through the
 * single private Write. No state is kept, so there is nothing to set up first.
 */
#pragma once

#include "device/native/system_log.h"

namespace Tumbletile::NativePlugins::Android
{

/// Writes to the system's log, also before the logger's module has started.
class NativeLogger
{
public:
    using Text = std::string_view;

    static constexpr Text DefaultTag = "MainLib";

    static void Verbose(Text message) { Verbose(DefaultTag, message); }
    static void Debug(Text message) { Debug(DefaultTag, message); }
    static void Info(Text message) { Info(DefaultTag, message); }
    static void Warning(Text message) { Warning(DefaultTag, message); }
    static void Error(Text message) { Error(DefaultTag, message); }
    static void Wtf(Text message) { Wtf(DefaultTag, message); }

    // With two arguments the tag comes first. Both are plain text views, so swapping them still
    // compiles.
    static void Verbose(Text tag, Text message) { Write(Device::LogPriority::Verbose, tag, message); }
    static void Debug(Text tag, Text message) { Write(Device::LogPriority::Debug, tag, message); }
    static void Info(Text tag, Text message) { Write(Device::LogPriority::Info, tag, message); }
    static void Warning(Text tag, Text message) { Write(Device::LogPriority::Warning, tag, message); }
    static void Error(Text tag, Text message) { Write(Device::LogPriority::Error, tag, message); }
    static void Wtf(Text tag, Text message) { Write(Device::LogPriority::Wtf, tag, message); }

private:
    // Nothing is copied here, so both texts must stay alive until the call returns.
    static void Write(Device::LogPriority priority, Text tag, Text message)
    {
        Device::SystemLog::Get().Write(priority, tag, message);
    }
};

}
