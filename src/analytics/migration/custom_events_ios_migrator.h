#pragma once

#include "analytics/custom_events/custom_event_lib_interfaces.h"
#include "analytics/migration/native_preferences.h"

namespace Tumbletile
{

/// Moves the earlier iOS app's counters, dates and sent rule names into the rule engine, once. No start-up step of
/// this platform makes one.
class CustomEventsIosMigrator
{
public:
    using Preferences = std::shared_ptr<iOSNativeMigration::IiOSNativeSystemPreferences>;

    static constexpr const char* PrefsKey = "customEvents_ios_conversion";

    /// Makes the instance, unless there is one.
    static void Initialize(ICustomEventLibIosMig& customEvents,
                           Preferences preferences = iOSNativeMigration::CreatePrefsSystemForThisPlatform());

    /// Null until `Initialize`.
    static CustomEventsIosMigrator* Instance();

    bool HasData() const;
    bool HasMigrated() const;

    /// Forced, it runs again and adds the counters a second time.
    void Migrate(bool deleteKey, bool force);
    void ClearMigrationKey();
    std::string GetStateString() const;

private:
    CustomEventsIosMigrator(ICustomEventLibIosMig& customEvents, Preferences preferences);

    void MigrateDispatchedNames();
    void MigrateCounters(bool deleteKey);
    void MigrateDates(bool deleteKey);
    void FinishKey(const std::string& key, bool deleteKey);

    ICustomEventLibIosMig& _customEvents;
    Preferences _preferences;
};

}
