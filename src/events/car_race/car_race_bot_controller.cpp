/*
 * Draws the rivals' race in advance and replays it to a given time. GenerateBotData builds one
 * timeline per rival from the tier's odds and durations; MarkSkippedSteps, which needs all of
 * them, then marks what lies after the earliest finish. CalculateBots draws nothing and reads
 * those timelines, so the same time gives the same score.
 */
#include "events/car_race/car_race_bot_controller.h"

#include "events/car_race/car_race_properties.h"
#include "runtime/random.h"

#include <cmath>

namespace Tumbletile::CarRaceBotController
{

namespace
{

constexpr std::int64_t TicksPerMillisecond = 10000;

}

std::optional<int> ForcedLossInterval(int targetEntries, int minimumLosses)
{
    // Without a minimum no loss is forced; the division would have no whole result.
    if (minimumLosses <= 0)
        return std::nullopt;
    // Halves go to the even number in the default rounding mode: 7 wins and 2 losses give 3.5, so
    // 4, while 5 and 2 give 2.5, so 2.
    const float interval = static_cast<float>(targetEntries) / static_cast<float>(minimumLosses);
    return static_cast<int>(std::nearbyint(interval));
}

int GetWeightedIndex(const std::vector<int>& weights)
{
    int sum = 0;
    for (const int weight : weights)
        sum += weight;
    if (sum <= 0)
        throw ArgumentOutOfRangeException("the difficulties weigh nothing");
    // Draws from 1 to the sum and walks down the weights, so a weight of zero is never picked.
    // With weights 20, 30 and 50, a draw of 35 leaves 15, then -15, and gives index 1.
    int left = Random::Range(0, sum) + 1;
    for (std::size_t index = 0; index < weights.size(); ++index)
    {
        left -= weights[index];
        if (left <= 0)
            return static_cast<int>(index);
    }
    return static_cast<int>(weights.size()) - 1;
}

std::vector<CarBot> GenerateBotData(int targetEntries, std::int64_t currentTimeInLong, const TierOptions& tier,
                                    const std::vector<std::string>& names)
{
    std::vector<std::string> pool = names;
    const int minimumLosses = tier.minMaxLosses[0];
    const int maximumLosses = tier.minMaxLosses[1];
    const std::optional<int> interval = ForcedLossInterval(targetEntries, minimumLosses);

    std::vector<CarBot> bots;
    for (int number = 1; number <= NUM_BOTS; ++number)
    {
        const int difficulty = GetWeightedIndex(tier.hardnessProbability);
        const MinMax minutes = tier.minMaxMinutesPerStep.at(difficulty);
        const int lossChance = tier.lossProbability.at(difficulty);
        const std::size_t drawn = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        CarBot bot = {.Timeline = {},
                      .botName = pool.at(drawn),
                      .score = 0,
                      .isPlayer = false,
                      .maxScore = targetEntries,
                      .position = number,
                      .rank = 0,
                      .currentStep = 0,
                      .difficulty = difficulty};
        // A name leaves the pool once drawn, so the list needs at least NUM_BOTS entries.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));

        // Index 0 is the start and no step; the replay begins at index 1.
        bot.Timeline.push_back({.isLoss = false, .timeStamp = currentTimeInLong});
        std::int64_t time = currentTimeInLong;
        int streak = 0;
        int losses = 0;
        for (int step = 1; step <= targetEntries; ++step)
        {
            const float drawnMinutes = minutes.x + Random::Value() * (minutes.y - minutes.x);
            const auto milliseconds = static_cast<std::int64_t>(drawnMinutes * 60000);
            bool isLoss = false;
            // With an interval of 4, four wins in a row force a loss while the minimum isn't
            // reached. Otherwise chance decides, until the maximum ends its losses and lets the
            // loop finish.
            if (interval && streak >= *interval && losses < minimumLosses)
                isLoss = true;
            else if (losses < maximumLosses)
                isLoss = Random::Range(0, 100) <= lossChance;
            if (isLoss)
            {
                // The loop's increment makes this 1 again, so a rival finishes only after
                // targetEntries wins in a row.
                step = 0;
                streak = 0;
                ++losses;
            }
            else
            {
                ++streak;
            }
            time += milliseconds * TicksPerMillisecond;
            bot.Timeline.push_back({.isLoss = isLoss, .timeStamp = time});
        }
        bots.push_back(std::move(bot));
    }
    MarkSkippedSteps(bots);
    return bots;
}

void MarkSkippedSteps(std::vector<CarBot>& bots)
{
    std::optional<std::int64_t> firstFinish;
    for (const CarBot& bot : bots)
    {
        if (!bot.Timeline.empty() && (!firstFinish || bot.Timeline.back().timeStamp < *firstFinish))
            firstFinish = bot.Timeline.back().timeStamp;
    }
    if (!firstFinish)
        return;
    for (CarBot& bot : bots)
    {
        // Strictly later: the finishing step itself, and one at the same instant, still count.
        for (TimelineStep& step : bot.Timeline)
            step.skip = step.timeStamp > *firstFinish;
    }
}

void CalculateBots(std::vector<CarBot>& bots, std::int64_t time)
{
    for (CarBot& bot : bots)
    {
        if (bot.isPlayer)
            continue;
        bot.score = 0;
        for (std::size_t index = 1; index < bot.Timeline.size(); ++index)
        {
            const TimelineStep& step = bot.Timeline[index];
            // Times ascend along a timeline, so the first step that is later or skipped ends the
            // replay.
            if (step.timeStamp > time || step.skip)
                break;
            // Win, win, loss, win scores 1, 2, 0, 1.
            bot.score = step.isLoss ? 0 : bot.score + 1;
            bot.currentStep = static_cast<int>(index);
        }
    }
}

}
