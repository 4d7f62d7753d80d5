/*
 * Keeps the shared animation durations as public floats whose initial values are set in code. The
 * asset type ties the object to the JSON file named by File, and Fields pairs each float with its
 * key there. Other code reads the floats directly.
 */
#pragma once

#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

/// The durations, in seconds, that the bar, the tiles, the HUD and the effects share.
class AnimationTimings : public DataAssets::SingletonDataAsset<AnimationTimings>
{
public:
    static constexpr std::string_view File = "config/tile_match/animation_timings.json";

    float moveTileDuration = 0.4f;
    float tileScaleUpDownDuration = 0.05f;
    float timeToStayOn = 1;
    float timeBetweenCombos = 3;
    float layerMoveInGameDuration = 0.4f;
    float topHudTimeBetweenTargets = 0.2f;
    float topHudTimeTargetMoveToSlot = 0.5f;
    float topHudTimeTargetRotation = 0.5f;
    float lightningBoltDuration = 0.3f;
    float overlayWhiteImageDuration = 0.1f;
    float delayBetweenLightningBolts = 0.1f;

    // Binds every duration to a key spelled like its member. A duration added above needs a line
    // here too, or the JSON file cannot reach it and it stays at its initial value.
    void Fields(JsonFields& field)
    {
        field("moveTileDuration", moveTileDuration);
        field("tileScaleUpDownDuration", tileScaleUpDownDuration);
        field("timeToStayOn", timeToStayOn);
        field("timeBetweenCombos", timeBetweenCombos);
        field("layerMoveInGameDuration", layerMoveInGameDuration);
        field("topHudTimeBetweenTargets", topHudTimeBetweenTargets);
        field("topHudTimeTargetMoveToSlot", topHudTimeTargetMoveToSlot);
        field("topHudTimeTargetRotation", topHudTimeTargetRotation);
        field("lightningBoltDuration", lightningBoltDuration);
        field("overlayWhiteImageDuration", overlayWhiteImageDuration);
        field("delayBetweenLightningBolts", delayBetweenLightningBolts);
    }
};

}
