#pragma once

namespace Tumbletile
{

class JsonFields;

/// The levels from which a player sees each kind of ad.
struct AdsStartingLevelConfigs
{
    int interstitialStartingLevel = 14;
    int bannerStartingLevel = 6;
    int mediumRectStartingLevel = 8;

    void Fields(JsonFields& field);
};

/// Whether, and from which level, rewarded videos are offered.
struct RewardedVideoConfig
{
    virtual ~RewardedVideoConfig() = default;

    bool enabled = true;
    int startingLevel = 200;

    virtual void Fields(JsonFields& field);
};

/// Also limits how often a video pays for a revive.
struct ReviveRewardedVideoConfig final : RewardedVideoConfig
{
    int amountPerPeriod = 5;
    int periodDurationInMinutes = 120;

    void Fields(JsonFields& field) override;
};

}
