/*
 * Fits events and user properties to Firebase's rules and passes them to the SDK. `Initialize`
 * identifies the user and records the outcome in `_status`; sending looks at the configuration
 * switch and not at that status. A bad event name or too many parameters stops the event, whereas
 * a bad parameter is left out and the rest goes on.
 */
#include "analytics/providers/firebase_provider.h"

#include "analytics/firebase/firebase_analytics.h"
#include "analytics/providers/firebase_name_rules.h"

namespace Tumbletile::AnalyticsSystem
{
namespace
{

using namespace FirebaseDataCharReplacer;
using namespace FirebaseDataTruncator;
using namespace FirebaseDataValidator;

/// Rewrites the parameter in place, so that the later providers get the same name and value.
std::optional<Device::EventParameter> Convert(const std::string& eventName, Parameter& parameter)
{
    // Cutting before validating saves long names: 45 letters are cut to 40 and pass. The new id
    // stays in the caller's parameter even when it is refused just below.
    parameter.id = TruncateParameterName(ReplaceInvalidCharacters(parameter.id));
    if (!ValidateParameterName(eventName, parameter.id))
        return std::nullopt;
    // Numbers need no length check. If both are set, the double wins over the long.
    if (parameter.doubleValue)
        return Device::EventParameter{parameter.id, *parameter.doubleValue};
    if (parameter.longValue)
        return Device::EventParameter{parameter.id, *parameter.longValue};
    if (!parameter.stringValue)
    {
        const auto message =
            "Couldn't convert parameter `" + parameter.id + "` of event `" + eventName + "` to a Firebase parameter.";
        FirebaseProviderLogger::LogError(message, InvalidParameterException(message));
        return std::nullopt;
    }
    parameter.stringValue = TruncateParameterValue(*parameter.stringValue);
    if (!ValidateParameterValue(eventName, parameter.id, *parameter.stringValue))
        return std::nullopt;
    return Device::EventParameter{parameter.id, *parameter.stringValue};
}

}

void FirebaseProvider::Initialize(const std::string& userId, const AnalyticsConfig& config)
{
    _config = config;
    _status = ModuleStatus::Initializing;
    try
    {
        FirebaseAnalytics::IdentifyUser(userId);
        _status = ModuleStatus::Ready;
    }
    catch (...)
    {
        _status = ModuleStatus::Error;
        // Rethrown so that the caller learns of the failure too; `_status` already says `Error` by
        // then.
        throw;
    }
}

void FirebaseProvider::SetUserProperty(const std::string& name, const std::string& value)
{
    if (!_config.useFirebaseProvider)
        return;
    // The fitted copies are what gets validated and sent. Names are cut to 24 and values to 36
    // characters.
    const std::string fittedName = TruncatePropertyName(ReplaceInvalidCharacters(name));
    const std::string fittedValue = TruncatePropertyValue(value);
    if (ValidatePropertyData(fittedName, fittedValue))
        Device::FirebaseAnalyticsSdk::Get().SetUserProperty(fittedName, fittedValue);
}

void FirebaseProvider::SendEvent(const std::string&, const std::string& eventName, Parameters& parameters)
{
    if (!_config.useFirebaseProvider)
        return;
    const std::string name = TruncateEventName(ReplaceInvalidCharacters(eventName));
    // Counts the parameters as passed in: 26 are refused even if some of them would have been
    // dropped in conversion. The return comes before the loop, so a refused event leaves the
    // caller's parameters unchanged.
    if (!ValidateEventName(name) || !ValidateParametersLength(name, parameters.size()))
        return;

    Device::EventParameters converted;
    for (auto& parameter : parameters)
        if (auto fitted = Convert(name, parameter))
            converted.push_back(std::move(*fitted));
    Device::FirebaseAnalyticsSdk::Get().LogEvent(name, converted);
    // Events switched off or refused above do not reach this count; an event that lost some
    // parameters does.
    ++_eventsSentCount;
}

}
