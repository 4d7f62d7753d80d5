/*
 * Declares the hub through which ads, rounds, purchases and attribution are announced: listeners
 * add themselves to the public events, and the `Emit` methods invoke them. The base class carries
 * the few events that narrower users need, and the singleton adds the rest. Parameterless ad
 * events also feed the counters, through listeners that the constructor adds. Deferred popups take
 * a separate path: they are queued here and wait until `EmitOnCanDistractUser` is called.
 */
#pragma once

#include "ads/zq_ad_type.h"
#include "app_core/events/user_distractions_handler.h"
#include "foundation/singletons/singleton.h"
#include "runtime/event.h"

namespace Tumbletile
{

// A declaration is enough here because the events pass these types by reference. A listener that
// reads their members has to include the definitions.
struct AppsFlyerConversionData;
struct Purchase;

/// The part of the event hub that the custom-events rules and the attribution mediator see.
class IEventManager
{
public:
    virtual ~IEventManager() = default;

    /// The mode, and then the score.
    Event<const std::string&> GameRoundStarted;
    Event<const std::string&, int> GameRoundFinished;
    Event<> GameEnded;
    Event<const AppsFlyerConversionData&> OnConversionDataReceived;

    // Sits in the base class, unlike the other `Emit` methods, so code that holds just an
    // `IEventManager` can report a finished round.
    void EmitGameRoundFinished(const std::string& mode, int score) const { GameRoundFinished.Invoke(mode, score); }
};

/// The service library's event hub: ads, rounds, purchases and attribution. It also queues the deferred popups.
class EventManager : public IEventManager, public Singleton<EventManager>
{
public:
    /// How often each ad event has been raised since the launch.
    struct Counters
    {
        int showFullScreenBanner = 0;
        int closeFullScreenBanner = 0;
        int rewardedVideoReady = 0;
        int rewardUser = 0;
        int rewardCancelled = 0;
        int desiredImpressionInterstitial = 0;
        int desiredImpressionRewardedVideo = 0;
        int impressionInterstitial = 0;
        int impressionRewardedVideo = 0;
        int impressionFastRewardedVideo = 0;
        int impressionBanner = 0;
        int impressionMrec = 0;
        int clickInterstitial = 0;
        int clickBanner = 0;
        int clickMrec = 0;
    };

    EventManager();

    Event<> OnShowFullScreenBanner;
    Event<> OnCloseFullScreenBanner;
    Event<> OnRewardedVideoReady;
    Event<> OnRewardUser;
    Event<> OnRewardCancelled;
    // A desired impression is counted apart from an actual one, so raising this event leaves
    // `impressionInterstitial` and the sums unchanged.
    Event<> OnDesiredImpressionInterstitial;
    Event<> OnDesiredImpressionRewardedVideo;
    Event<> OnImpressionInterstitial;
    Event<> OnImpressionRewardedVideo;
    Event<> OnImpressionFastRewardedVideo;
    Event<> OnImpressionBanner;
    Event<> OnImpressionMrec;
    Event<> OnClickInterstitial;
    Event<> OnClickBanner;
    Event<> OnClickMrec;
    /// The kind of ad, its revenue in millionths, the currency and the adapter's name.
    Event<ZQAdType, std::int64_t, const std::string&, const std::string&> OnAdPaidEvent;
    // No counter listens to this event, nor to the ones below that carry data; `Counts` says
    // nothing about them.
    Event<> OnAudioSettingsReset;
    /// Raised for restored purchases too.
    Event<const Purchase&> OnProductPurchased;
    /// The network and the campaign.
    Event<const std::string&, const std::string&> OnAttributionEventSent;

    // The names differ here: an interstitial being shown or closed is raised as a full-screen
    // banner event, and is counted in `showFullScreenBanner` or `closeFullScreenBanner`.
    // `EmitImpressionInterstitial` is a separate call with a separate counter.
    void EmitShowInterstitial() const { OnShowFullScreenBanner.Invoke(); }
    void EmitCloseInterstitial() const { OnCloseFullScreenBanner.Invoke(); }
    void EmitRewardedVideoReady() const { OnRewardedVideoReady.Invoke(); }
    void EmitRewardUser() const { OnRewardUser.Invoke(); }
    void EmitRewardCancelled() const { OnRewardCancelled.Invoke(); }
    void EmitDesiredImpressionInterstitial() const { OnDesiredImpressionInterstitial.Invoke(); }
    void EmitDesiredImpressionRewardedVideo() const { OnDesiredImpressionRewardedVideo.Invoke(); }
    void EmitImpressionInterstitial() const { OnImpressionInterstitial.Invoke(); }
    void EmitImpressionRewardedVideo() const { OnImpressionRewardedVideo.Invoke(); }
    void EmitImpressionFastRewardedVideo() const { OnImpressionFastRewardedVideo.Invoke(); }
    void EmitImpressionBanner() const { OnImpressionBanner.Invoke(); }
    void EmitImpressionMrec() const { OnImpressionMrec.Invoke(); }
    void EmitClickInterstitial() const { OnClickInterstitial.Invoke(); }
    void EmitClickBanner() const { OnClickBanner.Invoke(); }
    void EmitClickMrec() const { OnClickMrec.Invoke(); }
    // `value` is in millionths of the currency unit, so 2500000 stands for 2.5 units. Convert
    // before calling, as the number is passed on unchanged.
    void EmitAdPaidEvent(ZQAdType adType, std::int64_t value, const std::string& currency,
                         const std::string& adapterName) const;
    void EmitGameRoundStarted(const std::string& mode) const { GameRoundStarted.Invoke(mode); }
    void EmitGameEnded() const { GameEnded.Invoke(); }
    void EmitAudioSettingsReset() const { OnAudioSettingsReset.Invoke(); }
    void EmitOnProductPurchased(const Purchase& purchase) const { OnProductPurchased.Invoke(purchase); }
    void EmitAttributionEventSent(const std::string& network, const std::string& campaign) const;
    void EmitOnConversionDataReceived(const AppsFlyerConversionData& data) const;

    // Refers to the live counters, so the numbers go on changing as events are raised. Copy the
    // struct to compare two moments.
    const Counters& Counts() const { return _counters; }
    int AllRewardedVideoImpressions() const;
    int SumOfAdsImpressions() const;

    /// `EnqueueDistraction({this, &Rating::TryShow, "TryShow"}, 0)`
    void EnqueueDistraction(DistractionAction action, int priority);
    // Finds entries by object and method, not by name, so an action built again from the same pair
    // removes the queued one even if its debug name differs.
    void DequeueDistraction(const DistractionAction& action);
    /// A calm moment has come: shows one of the deferred popups.
    void EmitOnCanDistractUser() { _distractionsHandler.DistractUser(); }
    std::string LogOfDistractions() const { return _distractionsHandler.LogOfDistractions(); }

private:
    // The listeners that the constructor adds hold references to these fields. Replacing this
    // member by something allocated or reset elsewhere would leave them counting into the old
    // place.
    Counters _counters;
    UserDistractionsHandler _distractionsHandler;
};

}
