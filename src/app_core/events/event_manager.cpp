/*
 * Counts the ad events of the hub, and forwards events that carry data and requests for popups.
 * The constructor hooks a counting listener to each parameterless ad event, so raising one changes
 * a counter that the sum methods read later. Paid-ad, attribution and conversion events are passed
 * on without being counted. The popup methods hand over to the distractions handler.
 */
#include "app_core/events/event_manager.h"

namespace Tumbletile
{

EventManager::EventManager()
{
    // `counter` is itself a reference, so the inner lambda refers to the field in `_counters` and
    // not to a parameter that ends with this call. The manager must therefore stay at one address
    // while its events can be raised.
    const auto count = [](Event<>& event, int& counter) { event.Add([&counter] { ++counter; }); };
    count(OnShowFullScreenBanner, _counters.showFullScreenBanner);
    count(OnCloseFullScreenBanner, _counters.closeFullScreenBanner);
    count(OnRewardedVideoReady, _counters.rewardedVideoReady);
    count(OnRewardUser, _counters.rewardUser);
    count(OnRewardCancelled, _counters.rewardCancelled);
    count(OnDesiredImpressionInterstitial, _counters.desiredImpressionInterstitial);
    count(OnDesiredImpressionRewardedVideo, _counters.desiredImpressionRewardedVideo);
    count(OnImpressionInterstitial, _counters.impressionInterstitial);
    count(OnImpressionRewardedVideo, _counters.impressionRewardedVideo);
    count(OnImpressionFastRewardedVideo, _counters.impressionFastRewardedVideo);
    count(OnImpressionBanner, _counters.impressionBanner);
    count(OnImpressionMrec, _counters.impressionMrec);
    count(OnClickInterstitial, _counters.clickInterstitial);
    count(OnClickBanner, _counters.clickBanner);
    count(OnClickMrec, _counters.clickMrec);
}

void EventManager::EmitAdPaidEvent(ZQAdType adType, std::int64_t value, const std::string& currency,
                                   const std::string& adapterName) const
{
    OnAdPaidEvent.Invoke(adType, value, currency, adapterName);
}

void EventManager::EmitAttributionEventSent(const std::string& network, const std::string& campaign) const
{
    OnAttributionEventSent.Invoke(network, campaign);
}

void EventManager::EmitOnConversionDataReceived(const AppsFlyerConversionData& data) const
{
    OnConversionDataReceived.Invoke(data);
}

int EventManager::AllRewardedVideoImpressions() const
{
    return _counters.impressionRewardedVideo + _counters.impressionFastRewardedVideo;
}

// Clicks and desired impressions are left out. With 4 banners, 2 interstitials, 1 MREC, 3 rewarded
// videos and 2 fast ones, the sum is 4 + 2 + 1 + 5 = 12.
int EventManager::SumOfAdsImpressions() const
{
    return _counters.impressionBanner + _counters.impressionInterstitial + _counters.impressionMrec +
           AllRewardedVideoImpressions();
}

void EventManager::EnqueueDistraction(DistractionAction action, int priority)
{
    _distractionsHandler.EnqueueDistraction(std::move(action), priority);
}

void EventManager::DequeueDistraction(const DistractionAction& action)
{
    _distractionsHandler.DequeueDistraction(action);
}

}
