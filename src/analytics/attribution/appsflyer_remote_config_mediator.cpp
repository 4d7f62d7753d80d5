/*
 * Decides when the remote fetch may start, using two stored keys to tell the launches apart. A
 * finished setup releases it at once, and a campaign kept from an earlier launch is reported
 * first. Otherwise the conversion data and a timeout race each other, and both paths end in
 * BringOnline, which acts only once.
 */
#include "analytics/attribution/appsflyer_remote_config_mediator.h"

#include "analytics/attribution/apps_flyer_conversion_data.h"
#include "analytics/firebase/firebase_analytics_interface.h"
#include "app_core/backend/remote_config.h"
#include "app_core/events/event_manager.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "platform/att/att_manager.h"

namespace Tumbletile
{

Task<> AppsflyerRemoteConfigMediator::InitializeRemoteConfigAsync(IRemoteConfig& remoteConfig,
                                                                  IFirebaseAnalytics& analytics,
                                                                  IEventManager& eventManager)
{
    _remoteConfig = &remoteConfig;
    _analytics = &analytics;
    _eventManager = &eventManager;
    co_await _remoteConfig->InitializeAsync();

    if (Prefs::HasKey(SetupPrefsKey))
        BringOnline();
    else if (Prefs::HasKey(CampaignPrefsKey))
    {
        const std::string campaign = Prefs::GetString(CampaignPrefsKey);
        Prefs::DeleteKey(CampaignPrefsKey);
        co_await ReportAndRelease(campaign);
    }
    else
    {
        _eventManager->OnConversionDataReceived.Add(this, &AppsflyerRemoteConfigMediator::OnConversionData);
        // The seven seconds start only after the tracking question is answered, so the time the
        // player takes over it does not use them up.
        if (AttManager::Instance().IsAttAnswered())
            ReleaseOnTimeout();
        else
            AttManager::Instance().OnAttStatusChanged.Add(this, &AppsflyerRemoteConfigMediator::ReleaseOnTimeout);
    }
}

void AppsflyerRemoteConfigMediator::OnConversionData(const AppsFlyerConversionData& data)
{
    // Only the first conversion data counts; later broadcasts no longer reach this object.
    _eventManager->OnConversionDataReceived.RemoveAll(this);
    // The timeout has already released the fetch, so the category is stored instead. The setup key
    // stays unset, which leads the next launch to the branch that reports it.
    if (_canProceedToGameplay)
        Prefs::SetString(CampaignPrefsKey, data.ExtractedCampaign());
    else
        ReportAndRelease(data.ExtractedCampaign());
}

Task<> AppsflyerRemoteConfigMediator::ReportAndRelease(std::string campaign)
{
    // The property is awaited before the release, so that the fetch begins with the campaign
    // already set.
    co_await _analytics->SetUserPropertyAsync(FirebasePropertyKey, campaign);
    Prefs::SetInt(SetupPrefsKey, 1);
    BringOnline();
}

Task<> AppsflyerRemoteConfigMediator::ReleaseOnTimeout()
{
    co_await DelayRealtime(TimeoutSeconds);
    BringOnline();
}

void AppsflyerRemoteConfigMediator::BringOnline()
{
    // If the campaign releases the fetch after three seconds, the timeout still arrives later,
    // finds the flag set and does nothing.
    if (!std::exchange(_canProceedToGameplay, true))
        _remoteConfig->BringOnlineAsync().Forget();
}

}
