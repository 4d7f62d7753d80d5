#pragma once

#include "foundation/config/configuration_asset.h"
#include "runtime/enum_names.h"

#include <vector>

namespace Tumbletile
{

class JsonFields;

/// Which chest is opened.
enum class AnimationOrigin
{
    STAR_CHEST,
    LEVEL_CHEST,
    GEM_BRONZE,
    GEM_SILVER,
    GEM_GOLD,
    TOURNAMENT_T1,
    TOURNAMENT_T2,
    TOURNAMENT_T3,
    TOURNAMENT_T4,
    TOURNAMENT_T5,
    RIVER_ADVENTURE,
    CAR_RACE,
    GENERIC_CHEST,
    FORTUNEWHEEL,
};
TUMBLETILE_ENUM_NAMES(AnimationOrigin, STAR_CHEST, LEVEL_CHEST, GEM_BRONZE, GEM_SILVER, GEM_GOLD, TOURNAMENT_T1,
                      TOURNAMENT_T2, TOURNAMENT_T3, TOURNAMENT_T4, TOURNAMENT_T5, RIVER_ADVENTURE, CAR_RACE,
                      GENERIC_CHEST, FORTUNEWHEEL);

/// The clips and the seconds of one chest's opening.
struct RewardAnimationProperties
{
    AnimationOrigin animationOrigin = AnimationOrigin::GENERIC_CHEST;
    std::string appearAnimationName;
    std::string idleAnimationName;
    std::string openAnimationName;
    std::string idleOpenedAnimationName;
    float appearAnimationDuration = 0.5f;
    float openAnimationBeforeOpenDuration = 0.45f;
    float openAnimationAfterOpenDuration = 0.1f;

    void Fields(JsonFields& field);
};

/// The openings of all chests.
class AllChestsRewardAnimationProperties : public AConfigurationAsset
{
public:
    std::vector<RewardAnimationProperties> rewardAnimationProperties;

    /// The first for that origin; null when there is none.
    const RewardAnimationProperties* Find(AnimationOrigin origin) const;
    void Fields(JsonFields& field);
};

}
