/*
 * Plays a seed's attempts on one board and condenses them into the figures by which the seed is
 * judged. PlaySeed rebuilds the board for each attempt, lets it play to the end and has the result
 * collected; after the last attempt the totals become the seed's data. A stopped seed or one that
 * yields a replay returns early, without those data.
 */
#include "tools/solver/seed_statistics.h"

#include "foundation/logging/debug.h"

#include <numeric>

namespace Tumbletile::Tester
{

namespace
{

// The 0.0 makes the sum run in double. Empty input throws, so callers with possibly no losses
// choose their own value first.
template <class Number>
float LimitedMean(const std::vector<Number>& values, float highest)
{
    if (values.empty())
        throw InvalidOperationException("The mean of no values is undefined.");
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    return std::clamp(static_cast<float>(sum / static_cast<double>(values.size())), 0.0f, highest);
}

}

void SeedStatistics::Reset()
{
    successes = 0;
    percentagesOfClearanceOnLosses.clear();
    percentagesOfClearanceTotal.clear();
    tilesLeftOnLosses.clear();
    tilesLeftTotal.clear();
    PathsTaken.clear();
}

// Call it once per finished attempt, before the board is rebuilt. With 45 of 60 tiles played,
// cleared is 75 and left is 15.
void SeedStatistics::CollectData(const SolverBoard& board)
{
    const int tiles = board.TileCount();
    const float cleared = static_cast<float>(board.playCount * 100) / static_cast<float>(tiles);
    const int left = tiles - board.playCount;
    if (board.CheckGameOver().second)
        ++successes;
    else
    {
        percentagesOfClearanceOnLosses.push_back(cleared);
        tilesLeftOnLosses.push_back(left);
    }
    percentagesOfClearanceTotal.push_back(cleared);
    tilesLeftTotal.push_back(left);
    ++PathsTaken[board.attemptString];
}

// attemptsPerSeed must match the number of attempts collected: the success rate divides by it, the
// means by the stored values. A seed without losses gets 100 for clearance on losses and 0 for
// tiles left.
SeedData SeedStatistics::CompileSeedData(int seed, int attemptsPerSeed, int tileCount) const
{
    if (attemptsPerSeed < 1 || percentagesOfClearanceTotal.empty())
        throw InvalidOperationException("A seed needs at least one attempt.");
    const auto tiles = static_cast<float>(tileCount);
    SeedData data = {
        .Seed = seed,
        .SuccessRate = successes * 100 / attemptsPerSeed,
        .ClearanceOnLosses =
            percentagesOfClearanceOnLosses.empty() ? 100.0f : LimitedMean(percentagesOfClearanceOnLosses, 100),
        .TilesLeftOnLosses = tilesLeftOnLosses.empty() ? 0.0f : LimitedMean(tilesLeftOnLosses, tiles),
        .ClearanceTotal = LimitedMean(percentagesOfClearanceTotal, 100),
        .TilesLeftTotal = LimitedMean(tilesLeftTotal, tiles),
    };
    data.CompilePathTakenData(PathsTaken);
    return data;
}

SeedOutcome PlaySeed(const std::shared_ptr<const SolverBoard::Blueprint>& blueprint, int seed,
                     const SeedSettings& settings, const std::function<bool()>& stop)
{
    SolverBoard::Settings boardSettings = settings.board;
    boardSettings.recordPlays = settings.writePlayValidator;
    SolverBoard board(blueprint, boardSettings);
    // Adding the seed gives each its own sequence, whichever worker plays it. It is set once, so
    // later attempts continue the sequence rather than repeat the first.
    if (settings.repeatableRandom)
        board.random.Repeat(*settings.repeatableRandom + static_cast<std::uint64_t>(seed));
    SeedStatistics statistics;
    SeedOutcome outcome;
    outcome.seed = seed;
    for (int attempt = 0; attempt < settings.attemptsPerSeed; ++attempt)
    {
        // Asked between attempts only, so an attempt under way is played out.
        if (stop && stop())
        {
            outcome.canceled = true;
            return outcome;
        }
        if (settings.board.showPlayLogs)
            Debug::Log(Format("attempt: {0}", attempt));
        board.BuildAttempt(seed);
        board.ResolveLevel_Simple(settings.board.useHardAI);
        statistics.CollectData(board);
        // The first attempt that qualifies ends the seed with its replay. If none does, the seed
        // is compiled from its statistics as usual.
        if (settings.writePlayValidator && (!settings.playValidatorSuccessOnly || board.CheckGameOver().second))
        {
            outcome.replay = board.PlaysOfAttempt();
            return outcome;
        }
    }
    // With attemptsPerSeed at 0 the loop never runs and this throws.
    outcome.data = statistics.CompileSeedData(seed, settings.attemptsPerSeed, board.TileCount());
    return outcome;
}

}
