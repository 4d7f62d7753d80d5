/*
 * Assembles the long parameter lists of the level start and end events from small shared blocks.
 * `Opening`, `Boosters` and `Attempt` each return a block, and the two senders join them in their
 * own order with the values only they have. The level supplies what happened during play, and the
 * caller supplies the stock and the attempt.
 */
#include "analytics/api/level_events.h"

#include "analytics/api/analytics.h"
#include "metagame/level/level_runtime_data.h"
#include "runtime/rounding.h"

namespace Tumbletile::Analytics
{
namespace
{

void Append(Parameters& parameters, const Parameters& more)
{
    parameters.insert(parameters.end(), more.begin(), more.end());
}

// Without a stock the lives are left out rather than sent as zero; `Boosters` likewise returns an
// empty block.
Parameters Opening(const LevelRuntimeData& level, const std::optional<LivesAndBoosters>& stock)
{
    Parameters parameters{{"level_index", ToText(level.globalLevelIndex)},
                          {"ref_level_index", ToText(level.LevelIndexInProgression())}};
    if (stock)
        parameters.emplace_back("lives_remaining", stock->currentLives);
    return parameters;
}

Parameters Boosters(const std::optional<LivesAndBoosters>& stock)
{
    if (!stock)
        return {};
    return {
        {"booster1_used", stock->booster1Used},
        {"booster1_remaining", stock->booster1Remaining},
        {"booster2_used", stock->booster2Used},
        {"booster2_remaining", stock->booster2Remaining},
    };
}

Parameters Attempt(const LevelRuntimeData& level, int attemptNumber)
{
    return {{"level_difficulty_tier", ToText(level.GetRuntimeInformation().levelDifficultyTier)},
            {"attempt_number", attemptNumber}};
}

}

void SendLevelStartEvent(const LevelRuntimeData& level, const LevelStart& start)
{
    Parameters parameters = Opening(level, start.livesAndBoosters);
    Append(parameters, Boosters(start.livesAndBoosters));
    Append(parameters, Attempt(level, start.attemptNumber));
    // The cast picks the integer constructor of `Parameter`, which does not accept an enum.
    parameters.emplace_back("level_badge", static_cast<int>(level.GetRuntimeInformation().levelBadge));
    parameters.emplace_back("level_time_seconds", level.adjustedLevelTime);
    parameters.emplace_back("crown_crush", start.crownCrush);
    Append(parameters, start.extraParameters);
    SendEvent("game", "zq_level_start", parameters);
}

void SendLevelEndEvent(const LevelRuntimeData& level, const LevelEnd& end)
{
    const float seconds = level.CompletionTime();
    Parameters parameters = Opening(level, end.livesAndBoosters);
    Append(parameters, Attempt(level, end.attemptNumber));
    parameters.emplace_back("end_reason", end.endReason);
    // An infinite time cannot be turned into an integer, so the smallest `int` stands for it. A
    // finite 83.7 seconds goes out as 83.
    parameters.emplace_back("time_elapsed_seconds",
                            std::isinf(seconds) ? std::numeric_limits<int>::min() : TruncateToInt(seconds));
    Append(parameters, Boosters(end.livesAndBoosters));
    parameters.emplace_back("coins_spent", level.coinsSpent);
    parameters.emplace_back("coins_remaining", end.coinsRemaining);

    // The order must match `powerUpsRemaining`, as one index reads both arrays. Index 3 is the
    // freeze, which is therefore reported as "power_up_4_used" and "power_up_4_remaining".
    const std::array used{level.powerUp1UseCount, level.powerUp2UseCount, level.powerUp3UseCount, level.freezeUseCount};
    for (std::size_t index = 0; index < used.size(); ++index)
    {
        parameters.emplace_back(Format("power_up_{0}_used", index + 1), used[index]);
        parameters.emplace_back(Format("power_up_{0}_remaining", index + 1), end.powerUpsRemaining[index]);
    }
    // Extra parameters close the list here as in the start event, behind all the fixed ones.
    Append(parameters, end.extraParameters);
    SendEvent("game", "zq_level_end", parameters);
}

}
