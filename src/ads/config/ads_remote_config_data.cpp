/*
 * Reads the remote ads record by key and answers what it says about unit ids, timers and
 * interstitial probabilities. The `Fields` methods tie JSON keys to members, and the two `Resolve`
 * methods then lay the optional values over the defaults they are given. Probabilities come by two
 * separate routes: the fixed show events have a member each, while named events are looked up in a
 * map and may have no entry.
 */
#include "ads/config/ads_remote_config_data.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

// Each id falls back by itself, so a record that carries only `Rewarded` changes that one and
// keeps the other five of `defaults`.
AdUnitIdsSet AdsRemoteConfigData::AdUnitData::Resolve(const AdUnitIdsSet& defaults) const
{
    return {
        .footer = footer.value_or(defaults.footer),
        .mrec = mrec.value_or(defaults.mrec),
        .interstitial = interstitial.value_or(defaults.interstitial),
        .fastInterstitial = fastInterstitial.value_or(defaults.fastInterstitial),
        .rewarded = rewarded.value_or(defaults.rewarded),
        .fastRewarded = fastRewarded.value_or(defaults.fastRewarded),
    };
}

// Both `AdUnits` and `AmazonAdUnits` are read through this method, so a key changed here changes
// in both.
void AdsRemoteConfigData::AdUnitData::Fields(JsonFields& field)
{
    field("Footer", footer);
    field("Mrec", mrec);
    field("Interstitial", interstitial);
    field("FastInterstitial", fastInterstitial);
    field("Rewarded", rewarded);
    field("FastRewarded", fastRewarded);
}

// A remote 0 is a present value and wins over the default: with `MrecRefresh` sent as 0 and a
// default of 60 the result is 0, which means no timer. Only an absent value gives the 60.
AdTimes AdsRemoteConfigData::TimerData::Resolve(const AdTimes& defaults) const
{
    return {
        .footerRefresh = footerRefresh.value_or(defaults.footerRefresh),
        .footerTryAgain = footerTryAgain.value_or(defaults.footerTryAgain),
        .mrecRefresh = mrecRefresh.value_or(defaults.mrecRefresh),
        .mrecTryAgain = mrecTryAgain.value_or(defaults.mrecTryAgain),
        .interstitialTryAgain = interstitialTryAgain.value_or(defaults.interstitialTryAgain),
        .rewardedTryAgain = rewardedTryAgain.value_or(defaults.rewardedTryAgain),
    };
}

void AdsRemoteConfigData::TimerData::Fields(JsonFields& field)
{
    field("FooterRefresh", footerRefresh);
    field("FooterTryAgain", footerTryAgain);
    field("MrecRefresh", mrecRefresh);
    field("MrecTryAgain", mrecTryAgain);
    field("InterstitialTryAgain", interstitialTryAgain);
    field("RewardedTryAgain", rewardedTryAgain);
}

float AdsRemoteConfigData::GetInterstitialProbability(InterstitialShowEvent showEvent) const
{
    switch (showEvent)
    {
    case InterstitialShowEvent::NewGame:
        return newGameInterstitialProbability;
    case InterstitialShowEvent::EndGameBeforeResults:
        return endGameBeforeResultsInterstitialProbability;
    case InterstitialShowEvent::EndGameAfterResults:
        return endGameAfterResultsInterstitialProbability;
    case InterstitialShowEvent::EndRoundBeforeResults:
        return endRoundBeforeResultsInterstitialProbability;
    case InterstitialShowEvent::EndRoundAfterResults:
        return endRoundAfterResultsInterstitialProbability;
    case InterstitialShowEvent::CloseMenu:
        return closeMenuInterstitialProbability;
    case InterstitialShowEvent::BackFromBackground:
        return backFromBackgroundInterstitialProbability;
    case InterstitialShowEvent::BackToMainMenu:
        return backToMainMenuInterstitialProbability;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above. As
    // there is no `default` label, a compiler can warn about a new enumerator that has no case.
    return 0;
}

// An event without an entry gives an empty optional, which the caller can tell apart from an entry
// of 0.
std::optional<float> AdsRemoteConfigData::GetInterstitialProbability(const std::string& eventName) const
{
    const float* probability = interstitialProbabilities.Find(eventName);
    return probability ? std::optional(*probability) : std::nullopt;
}

// A new remote setting needs a line here besides its member; without one the member keeps its
// initial value whatever the record says.
void AdsRemoteConfigData::Fields(JsonFields& field)
{
    field("MediationType", mediationType);
    field("MinDaysSinceInstall", minDaysSinceInstall);
    field("MinGamesStartedSinceInstall", minGamesStartedSinceInstall);
    field("MinAppLaunchesSinceInstall", minAppLaunchesSinceInstall);
    field("MinSecondsBetweenInterstitials", minSecondsBetweenInterstitials);
    field("NewGameInterstitialProbability", newGameInterstitialProbability);
    field("EndGameBeforeResultsInterstitialProbability", endGameBeforeResultsInterstitialProbability);
    field("EndGameAfterResultsInterstitialProbability", endGameAfterResultsInterstitialProbability);
    field("EndRoundBeforeResultsInterstitialProbability", endRoundBeforeResultsInterstitialProbability);
    field("EndRoundAfterResultsInterstitialProbability", endRoundAfterResultsInterstitialProbability);
    field("CloseMenuInterstitialProbability", closeMenuInterstitialProbability);
    field("BackToMainMenuInterstitialProbability", backToMainMenuInterstitialProbability);
    field("BackFromBackgroundInterstitialProbability", backFromBackgroundInterstitialProbability);
    field("InterstitialEvents", interstitialEvents);
    field("InterstitialProbabilities", interstitialProbabilities);
    field("AdUnits", adUnits);
    field("AmazonAdUnits", amazonAdUnits);
    field("Timers", timers);
}

}
