#pragma once

#include "runtime/event.h"

#include <string>
#include <string_view>

namespace Tumbletile
{

/// Writes every line of the analytics service's client to the engine log, with its tag. The client owns the one
/// instance. Receipts never reach the log: their values are masked in each line. Any thread may call it.
class SkarvetLogger
{
public:
    static constexpr std::string_view SkarvetLogTag = "Skarvet";

    bool LogErrors = true;
    bool LogWarnings = true;
    bool LogInfo = true;
    bool UseEngineLog = true;
    bool ShowVerboseLogs = false;

    /// Raised on the calling thread with each line that passes, as it was logged.
    Event<const std::string&> OnLogErrorReceived;
    Event<const std::string&> OnLogWarningReceived;
    Event<const std::string&> OnLogInfoReceived;

    void Info(std::string_view line, bool isVerbose = false);
    void Warning(std::string_view line);
    void Error(std::string_view line);

    /// The line with the values of the members "receipt" and "signed_receipt" replaced by asterisks, also where the
    /// JSON is itself the text of a string.
    static std::string MaskReceipts(std::string_view line);
};

}
