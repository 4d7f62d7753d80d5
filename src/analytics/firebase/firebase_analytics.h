#pragma once

#include "analytics/firebase/firebase_analytics_interface.h"
#include "foundation/singletons/singleton.h"

namespace Tumbletile
{

/// Keeps collection off until the terms are accepted, except for American players. It applies no name rules.
class FirebaseAnalytics final : public IFirebaseAnalytics, public Singleton<FirebaseAnalytics>
{
public:
    /// Gives the SDK the user, the sign-up method and the session's time-out.
    static void IdentifyUser(const std::string& userId);

    Task<> Initialize(IFirebaseCore& firebaseCore) override;
    bool IsReady() const override;
    void LogEvent(const std::string& eventName, const Device::EventParameters& parameters) override;
    Task<> LogEventAsync(std::string eventName, Device::EventParameters parameters) override;
    Task<> SetAnalyticsCollectionEnabledAsync(bool enabled) override;
    Task<> SetUserPropertyAsync(std::string name, std::string property) override;
    Task<> SetUserIdAsync(std::string userId) override;
    Task<> SetSessionTimeoutDurationAsync(TimeSpan timeSpan) override;

    int EventsSentCount() const { return _eventsSentCount; }

private:
    Task<> WhenReady(std::function<void()> call) const;

    const IFirebaseCore* _firebaseCore = nullptr;
    int _eventsSentCount = 0;
};

}
