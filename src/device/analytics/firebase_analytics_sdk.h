/*
 * Declares the interface that takes analytics events and user properties, along with the list of
 * named, typed values that an event carries.
 */
#pragma once

#include "device/service.h"
#include "runtime/time_span.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tumbletile::Device
{

/// One named value of an analytics event.
struct EventParameter
{
    std::string name;
    // The alternative held decides the JSON type in the local journal: the integer 5 is written as
    // a number, the text "5" as a string.
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

/// The backend's analytics service. Nothing is read back from it.
class FirebaseAnalyticsSdk : public Service<FirebaseAnalyticsSdk>
{
public:
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

    static std::unique_ptr<FirebaseAnalyticsSdk> MakeLocal();

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeoutDuration(TimeSpan duration) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

}
