/*
 * Converts an event's parameters into the SDK's form and hands the event to the manager, which
 * holds it until the SDK is ready. Problems with a parameter are reported to the crash reporter
 * and do not stop the event.
 */
#include "analytics/providers/facebook_provider.h"

#include "analytics/providers/facebook_manager.h"
#include "device/backend/crash_reporter.h"
#include "runtime/exception.h"

namespace Tumbletile::AnalyticsSystem
{
namespace
{

void Report(const std::string& problem)
{
    Device::CrashReporter::Get().LogException(Exception("FacebookProvider: " + problem));
}

// The first value set wins, in the order double, long, string: a parameter with both 1.5 and 2 is
// sent as 1.5. One with no value is reported and still sent, with the text "conversion_failed".
Device::EventParameter Convert(const Parameter& parameter)
{
    if (parameter.doubleValue)
        return {parameter.id, *parameter.doubleValue};
    if (parameter.longValue)
        return {parameter.id, *parameter.longValue};
    if (!parameter.stringValue)
        Report("Can't convert parameter " + parameter.id + " to known type");
    return {parameter.id, parameter.stringValue.value_or("conversion_failed")};
}

}

void FacebookProvider::SendEvent(const std::string&, const std::string& eventName, Parameters& parameters)
{
    if (!_config.useFacebookProvider)
        return;
    Device::EventParameters table;
    for (const auto& parameter : parameters)
    {
        auto converted = Convert(parameter);
        // The first parameter of a name is kept. For "level" = 3 followed by "level" = 4, the
        // event carries 3 and the second is reported.
        if (std::ranges::count(table, parameter.id, &Device::EventParameter::name) > 0)
            Report("event " + eventName + " already contains a parameter " + parameter.id);
        else
            table.push_back(std::move(converted));
    }
    _facebook.LogAppEventAsync(eventName, std::move(table));
    // Counts events handed to the manager, including those still waiting for the SDK.
    ++_eventsSentCount;
}

// Follows the manager's flag, which is also set after a failed start, so `Ready` does not prove
// that the SDK works.
ModuleStatus FacebookProvider::Status() const
{
    return _facebook.IsReady() ? ModuleStatus::Ready : ModuleStatus::WaitingInitialization;
}

}
