#pragma once

#include "runtime/ref.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile
{

class IEventManager;
class IFirebaseAnalytics;
class IRemoteConfig;
struct AppsFlyerConversionData;

/// On the very first launch, holds the remote fetch, and with it gameplay, back until the install campaign has been
/// stored as a user property or the time is up. A campaign that comes too late is reported by the next launch. The
/// backend core owns it.
class AppsflyerRemoteConfigMediator final : public Tracked
{
public:
    static constexpr const char* SetupPrefsKey = "appsflyer-rc-setup";
    static constexpr const char* CampaignPrefsKey = "appsflyer-rc-campaign";
    static constexpr const char* FirebasePropertyKey = "ua_cat";
    static constexpr double TimeoutSeconds = 7;

    bool CanProceedToGameplay() const { return _canProceedToGameplay; }

    /// Ends once the remote defaults are set. It releases the fetch then or later.
    Task<> InitializeRemoteConfigAsync(IRemoteConfig& remoteConfig, IFirebaseAnalytics& analytics,
                                       IEventManager& eventManager);

private:
    void OnConversionData(const AppsFlyerConversionData& data);
    Task<> ReportAndRelease(std::string campaign);
    Task<> ReleaseOnTimeout();
    void BringOnline();

    IRemoteConfig* _remoteConfig = nullptr;
    IFirebaseAnalytics* _analytics = nullptr;
    IEventManager* _eventManager = nullptr;
    bool _canProceedToGameplay = false;
};

}
