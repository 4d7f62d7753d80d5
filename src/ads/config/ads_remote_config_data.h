#pragma once

#include "ads/interstitial_show_event.h"
#include "app_core/declination/ads_data.h"
#include "runtime/ordered_map.h"

#include <optional>
#include <string>

namespace Tumbletile
{

/// The refresh and retry times of the units, in seconds. A time of 0 or less means no timer.
struct AdTimes
{
    float footerRefresh = 0;
    float footerTryAgain = 10;
    float mrecRefresh = 60;
    float mrecTryAgain = 10;
    float interstitialTryAgain = 10;
    float rewardedTryAgain = 10;
};

/// The remote value "AdsConfig": the pacing of interstitials, and what overrides the per-app configuration.
struct AdsRemoteConfigData
{
    static constexpr const char* RemoteConfigKey = "AdsConfig";
    static constexpr float DefaultInterstitialProbability = 0.8f;

    /// An id that is present replaces the app's own, so an empty one switches that kind off.
    struct AdUnitData
    {
        std::optional<std::string> footer;
        std::optional<std::string> mrec;
        std::optional<std::string> interstitial;
        std::optional<std::string> fastInterstitial;
        std::optional<std::string> rewarded;
        std::optional<std::string> fastRewarded;

        AdUnitIdsSet Resolve(const AdUnitIdsSet& defaults) const;
        void Fields(JsonFields& field);
    };

    struct TimerData
    {
        std::optional<float> footerRefresh;
        std::optional<float> footerTryAgain;
        std::optional<float> mrecRefresh;
        std::optional<float> mrecTryAgain;
        std::optional<float> interstitialTryAgain;
        std::optional<float> rewardedTryAgain;

        AdTimes Resolve(const AdTimes& defaults) const;
        void Fields(JsonFields& field);
    };

    /// `None` leaves the choice to the per-app configuration.
    AdsMediationType mediationType = AdsMediationType::None;
    int minDaysSinceInstall = 0;
    int minGamesStartedSinceInstall = 0;
    int minAppLaunchesSinceInstall = 0;
    float minSecondsBetweenInterstitials = 10;
    float newGameInterstitialProbability = DefaultInterstitialProbability;
    float endGameBeforeResultsInterstitialProbability = DefaultInterstitialProbability;
    float endGameAfterResultsInterstitialProbability = 0;
    float endRoundBeforeResultsInterstitialProbability = 0;
    float endRoundAfterResultsInterstitialProbability = 0;
    float closeMenuInterstitialProbability = 0;
    float backToMainMenuInterstitialProbability = 0;
    float backFromBackgroundInterstitialProbability = 0;
    /// Named events that show an interstitial every so many times, and those that do with some probability.
    OrderedMap<std::string, int> interstitialEvents;
    OrderedMap<std::string, float> interstitialProbabilities;
    AdUnitData adUnits;
    AdUnitData amazonAdUnits;
    TimerData timers;

    float GetInterstitialProbability(InterstitialShowEvent showEvent) const;
    std::optional<float> GetInterstitialProbability(const std::string& eventName) const;

    void Fields(JsonFields& field);
};

}
