#pragma once

#include "events/car_race/car_race_data_manager.h"

namespace Tumbletile
{

struct TierOptions;

/// The rivals of the car race: each drawn at the start of a race as a whole timeline of wins and losses, and replayed
/// to any moment, so that a rival's progress follows from the clock alone.
namespace CarRaceBotController
{

inline constexpr int NUM_BOTS = 4;

/// Four rivals with different names from the list. `targetEntries` is the tier's wins.
std::vector<CarBot> GenerateBotData(int targetEntries, std::int64_t currentTimeInLong, const TierOptions& tier,
                                    const std::vector<std::string>& names);
/// Replays the rivals to `time`; the player's entry is left as it is.
void CalculateBots(std::vector<CarBot>& bots, std::int64_t time);
/// Each index as likely as its weight. Throws when they weigh nothing.
int GetWeightedIndex(const std::vector<int>& weights);
/// The steps after the first finish never count.
void MarkSkippedSteps(std::vector<CarBot>& bots);
/// The wins after which a loss is forced, or none when no loss is.
std::optional<int> ForcedLossInterval(int targetEntries, int minimumLosses);

}

}
