#pragma once

#include "device/service.h"

#include <functional>
#include <string>

namespace Tumbletile::Device
{

/// The plug-in that watches the main thread, and writes a report when it hangs.
class Watchdog : public Service<Watchdog>
{
public:
    struct Options
    {
        /// Milliseconds without a frame that count as a hang.
        int timeoutCheckDuration;
        /// Milliseconds between two looks.
        int checkInterval;
        /// Milliseconds before the first look.
        int startDelay;
        int maxCallstackDepth;
        /// How often the watch is taken up again after a hang.
        int restartCount;
        /// How many hangs after the first are added to the report.
        int extraReportCount;
        int controlFlags;
        std::string reportPath;
        std::string reportVersion;
    };

    static std::unique_ptr<Watchdog> MakeLocal();

    /// Throws when the plug-in is missing.
    virtual void InitAnr(Options options) = 0;
    /// The callback runs on the watchdog's thread after each hang.
    virtual void InvokeProxyCB(std::function<void()> callback) = 0;
    virtual void Enable(int watchdogMode) = 0;
    virtual void Exit() = 0;
    /// Marks the next hang as a test.
    virtual void CreateANR() = 0;
};

}
