#pragma once

#include "tools/solver/solver_board.h"
#include "tools/tester/seed_data.h"

#include <functional>
#include <optional>

namespace Tumbletile::Tester
{

/// The tallies of one seed's attempts, and the seed's statistics made from them.
class SeedStatistics
{
public:
    void Reset();
    /// Counts one finished attempt of the board.
    void CollectData(const SolverBoard& board);
    /// Throws when no attempt was counted.
    SeedData CompileSeedData(int seed, int attemptsPerSeed, int tileCount) const;

    int successes = 0;
    std::vector<float> percentagesOfClearanceOnLosses;
    std::vector<float> percentagesOfClearanceTotal;
    std::vector<int> tilesLeftOnLosses;
    std::vector<int> tilesLeftTotal;
    SeedData::Paths PathsTaken;
};

/// How one seed is played.
struct SeedSettings
{
    SolverBoard::Settings board = {};
    int attemptsPerSeed = 5000;
    /// Stop at the first attempt that qualifies, and keep its plays.
    bool writePlayValidator = false;
    bool playValidatorSuccessOnly = true;
    /// For tests: seed N draws its random choices from a generator started at this plus N, in place of the
    /// system's, so that a pass gives the same results on any number of threads.
    std::optional<std::uint64_t> repeatableRandom = {};
};

/// A seed played out: its statistics, or the plays of the attempt that was kept for a replay.
struct SeedOutcome
{
    int seed = 0;
    std::optional<SeedData> data;
    std::optional<SolvedLevelPlay> replay;
    bool canceled = false;
};

/// Plays every attempt of one seed on a board of its own. `stop` is asked before each attempt.
SeedOutcome PlaySeed(const std::shared_ptr<const SolverBoard::Blueprint>& blueprint, int seed,
                     const SeedSettings& settings, const std::function<bool()>& stop);

}
