/*
 * Sends events, user properties and session settings to the analytics journal, with a single flag
 * deciding whether events are written.
 */
#include "device/analytics/analytics_journal.h"

namespace Tumbletile::Device
{
namespace
{

constexpr std::string_view ServiceName = "firebase";

/// Journals events while collection is on. Properties only ever travel with events, so they are always kept.
class LocalFirebaseAnalyticsSdk : public FirebaseAnalyticsSdk
{
public:
    void SetAnalyticsCollectionEnabled(bool enabled) override
    {
        _isCollecting = enabled;
        AnalyticsJournal::WriteProperty(ServiceName, "collection_enabled", enabled);
    }

    // Takes the property path, so the id is written even while collection is off.
    void SetUserId(const std::string& id) override { SetUserProperty("user_id", id); }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        AnalyticsJournal::WriteProperty(ServiceName, name, value);
    }

    void SetSessionTimeoutDuration(TimeSpan duration) override
    {
        // Written as a number of seconds: a timeout of 30 minutes becomes 1800.
        AnalyticsJournal::WriteProperty(ServiceName, "session_timeout_seconds", duration.TotalSeconds());
    }

    void LogEvent(const std::string& name, const EventParameters& parameters) override
    {
        if (_isCollecting)
            AnalyticsJournal::WriteEvent(ServiceName, name, parameters);
    }

private:
    // Atomic, so that one thread may switch collection while another logs an event. Events are
    // written until a caller turns it off.
    std::atomic<bool> _isCollecting = true;
};

}

std::unique_ptr<FirebaseAnalyticsSdk> FirebaseAnalyticsSdk::MakeLocal()
{
    return std::make_unique<LocalFirebaseAnalyticsSdk>();
}

}
