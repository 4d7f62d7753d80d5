/*
 * Checks the configuration's variant at creation and again after each fetch. The user property is
 * set every time, but the event goes out only when the variant differs from the one kept in Prefs.
 */
#include "analytics/trackers/remote_config_variation.h"

#include "analytics/providers/manager.h"
#include "app_core/backend/remote_config.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "device/analytics/firebase_analytics_sdk.h"
#include "device/backend/crash_reporter.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"

namespace Tumbletile::AnalyticsSystem
{

void RemoteConfigVariation::OnCreate()
{
    const auto update = [this] { StartRoutine(Update()); };
    update();
    _remoteConfig.OnConfigFetched.Add(this, update);
}

Task<> RemoteConfigVariation::Update()
{
    co_await _remoteConfig.IsReadyAsync(100);
    const std::string remote = _remoteConfig.GetString(RemoteConfigKey);
    // An empty value counts as variant "0", so the event is then "rcid_0".
    const std::string variant = remote.empty() ? "0" : remote;
    const std::string eventName = "rcid_" + variant;
    Device::FirebaseAnalyticsSdk::Get().SetUserProperty("rcid", eventName);
    if (variant == Prefs::GetString(DataKey))
        co_return;
    // Stored before announcing, so a failure while sending does not bring the same variant up
    // again at the next check.
    Prefs::SetString(DataKey, variant);
    Announce(eventName);
}

void RemoteConfigVariation::Announce(const std::string& eventName)
{
    try
    {
        Device::AppsFlyerSdk::Get().SendEvent(eventName);
        _manager->SendEvent(Config::GroupAutoTracker, eventName);
    }
    catch (const std::exception& error)
    {
        Device::CrashReporter::Get().LogException(error);
        Debug::LogException(error);
    }
}

}
