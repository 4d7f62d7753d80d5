#pragma once

#include "device/analytics/firebase_analytics_sdk.h"
#include "runtime/task.h"

namespace Tumbletile
{

class IFirebaseCore;

/// The backend's analytics, for code that does not go through the analytics manager.
class IFirebaseAnalytics
{
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual Task<> Initialize(IFirebaseCore& firebaseCore) = 0;
    virtual bool IsReady() const = 0;
    /// At once. A failure is only logged.
    virtual void LogEvent(const std::string& eventName, const Device::EventParameters& parameters) = 0;

    /// These wait until the backend is ready, and only log a failure.
    virtual Task<> LogEventAsync(std::string eventName, Device::EventParameters parameters) = 0;
    virtual Task<> SetAnalyticsCollectionEnabledAsync(bool enabled) = 0;
    virtual Task<> SetUserPropertyAsync(std::string name, std::string property) = 0;
    virtual Task<> SetUserIdAsync(std::string userId) = 0;
    virtual Task<> SetSessionTimeoutDurationAsync(TimeSpan timeSpan) = 0;
};

}
