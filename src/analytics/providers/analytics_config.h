#pragma once

namespace Tumbletile::AnalyticsSystem
{

/// Which providers are created, and which of those pass anything on.
struct AnalyticsConfig
{
    bool initializeFacebookProvider = true;
    bool useFacebookProvider = true;
    bool initializeFirebaseProvider = true;
    bool useFirebaseProvider = true;
};

/// The fixed settings of the analytics system.
namespace Config
{
constexpr bool SendDuplicatedSingleEvents = true;
constexpr int SessionTimeoutMinutes = 30;
constexpr const char* DataPrefsName = "analytics_data";
constexpr const char* DataFileName = "analytics-data.json";
constexpr const char* GroupAutoTracker = "auto_tracker";
}

}
