/*
 * Decides each rival's fate before the race is played. Names and colours are drawn first, then one
 * pass over the islands 0 to 20 hands out the last island of those who fall or leave. `Assign`
 * moves entries out of the undecided pool, so none is drawn twice, and whoever is still in the
 * pool at the end reaches the last island. For display, the player's own entry is put in front of
 * the stored rivals.
 */
#include "events/river/river_adventure_bot_controller.h"

#include "runtime/exception.h"
#include "runtime/random.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::RiverAdventureBotController
{

namespace
{

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

/// Gives `count` random entries of those not yet assigned the island, and moves them to the assigned ones.
void Assign(std::vector<RiverBot>& unassigned, std::vector<RiverBot>& assigned, int count, int roundLimit,
            int dropOutLevel = -1)
{
    // An empty pool ends the loop early, and a count of zero or less assigns nothing.
    for (int taken = 0; taken < count && !unassigned.empty(); ++taken)
    {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(unassigned.size())));
        // Taken out before the erase, which shifts the later entries over this place.
        RiverBot entry = std::move(unassigned[index]);
        unassigned.erase(unassigned.begin() + static_cast<std::ptrdiff_t>(index));
        entry.roundLimit = roundLimit;
        entry.dropOutLevel = dropOutLevel;
        assigned.push_back(std::move(entry));
    }
}

}

std::vector<RiverBot> GenerateBotData(std::span<const std::string> names, std::span<const RiverColor> colors,
                                      int finishers)
{
    if (names.size() < NUM_BOTS || colors.empty())
        throw ArgumentOutOfRangeException("the river needs 99 rival names and a colour");
    std::vector<std::string> pool(names.begin(), names.end());
    std::vector<RiverBot> unassigned;
    for (int number = 1; number <= NUM_BOTS; ++number)
    {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        std::string name = std::move(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        unassigned.push_back(
            {.botName = std::move(name),
             .isPlayer = false,
             .bgColor = colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))],
             .botNumber = number,
             .dropOutLevel = -1,
             .roundLimit = 0});
    }

    std::vector<RiverBot> assigned;
    int remaining = NUM_BOTS;
    for (int step = 0; step < TOTAL_LEVELS; ++step)
    {
        // Boats leave from islands 7 and 14, one step back. With 60 remaining and a factor of 0.2,
        // 12 rivals get roundLimit 8 and dropOutLevel 7.
        if (step == 8 || step == 15)
        {
            const int leaving = RoundHalfToEven(Random::Range(0.1f, 0.3f) * static_cast<float>(remaining));
            Assign(unassigned, assigned, leaving, step, step - 1);
            remaining -= leaving;
        }
        const int jitter = Random::Range(-1, 1);
        // Dividing by the steps left lets later islands absorb earlier jitter. With 99 remaining
        // and 9 finishers, step 0 gives 90 / 21, rounded to 4; a jitter of -1 makes 3 fall.
        const int share =
            RoundHalfToEven(static_cast<float>(remaining - finishers) / static_cast<float>(TOTAL_LEVELS - step));
        const int falling = share + jitter;
        if (falling > 0)
        {
            Assign(unassigned, assigned, falling, step);
            remaining -= falling;
        }
    }
    // Jitter in the last step can leave more rivals than finishers; these fall at random earlier
    // islands.
    const int surplus = std::max(remaining - finishers, 0);
    for (int taken = 0; taken < surplus; ++taken)
        Assign(unassigned, assigned, 1, Random::Range(0, 20));
    Assign(unassigned, assigned, static_cast<int>(unassigned.size()), TOTAL_LEVELS);
    return assigned;
}

std::vector<RiverBot> LoadSavedEntries(const RiverAdventureDataManager& record, std::string playerName)
{
    // The player comes first, with number 0 (rivals count from 1) and the current score as its
    // island.
    std::vector<RiverBot> entries = {{.botName = std::move(playerName),
                                      .isPlayer = true,
                                      .bgColor = {},
                                      .botNumber = 0,
                                      .dropOutLevel = -1,
                                      .roundLimit = record.GetCurrentScore()}};
    const std::vector<RiverBot>& rivals = record.GerRiverBots();
    entries.insert(entries.end(), rivals.begin(), rivals.end());
    return entries;
}

}
