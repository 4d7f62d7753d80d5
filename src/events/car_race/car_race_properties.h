#pragma once

#include "challenges/core/base_challenge_properties.h"
#include "challenges/core/date_handler.h"
#include "engine/assets/asset_link.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/enum_names.h"

#include <array>

namespace Tumbletile
{

class RiverAdventureProperties;

/// How hard a rival is: it indexes the tier's lists.
enum class CarRaceBotDifficulty
{
    SuperEasy,
    Easy,
    Medium,
    Hard,
};
TUMBLETILE_ENUM_NAMES(CarRaceBotDifficulty, SuperEasy, Easy, Medium, Hard);

/// A pair of numbers: the fewest and the most.
struct MinMax
{
    float x = 0;
    float y = 0;

    void Fields(JsonFields& field);
};

/// One tier of races: the wins it takes, how the rivals are drawn, and its prize.
struct TierOptions
{
    /// For the designer only.
    std::string tierName;
    /// In a row, for the player and the rivals alike.
    int requiredWins = 5;
    /// By difficulty.
    std::vector<int> hardnessProbability;
    /// By difficulty: the fewest and the most minutes between two steps of a rival.
    std::vector<MinMax> minMaxMinutesPerStep;
    /// x: losses forced on every rival; y: no random loss once it has this many.
    std::array<int, 2> minMaxLosses = {0, 0};
    /// By difficulty: the chance in percent of a random loss at a step.
    std::vector<int> lossProbability;
    RewardList tierRewards;

    void Fields(JsonFields& field);
};

/// The settings of the car race: its weekly windows before and from the switch level, and its tiers.
class CarRaceProperties : public BaseChallengeProperties
{
public:
    DateHandler normalSettings;
    /// The river adventure's settings. Only their level is read: from it on, `conditionalSettings` apply. Without them
    /// `normalSettings` always do.
    AssetLink<RiverAdventureProperties> conditionalProperties;
    DateHandler conditionalSettings;
    std::vector<TierOptions> carRaceSettings;

    /// The window for the player's level.
    DateHandler GetDateProperties() const;
    const DateHandler& GetNormalSettings() const { return normalSettings; }
    /// Of a tier counted from 1; throws for one that does not exist.
    const TierOptions& GetTier(int tier) const { return carRaceSettings.at(tier - 1); }
    void Fields(JsonFields& field);
};

bool SameDateSettings(const DateHandler& first, const DateHandler& second);

}
