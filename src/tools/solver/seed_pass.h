#pragma once

#include "tools/solver/seed_statistics.h"

#include <functional>
#include <memory>

namespace Tumbletile
{
class CancellationToken;
}

namespace Tumbletile::Tester
{

class SolverPool;

/// Hears of each seed of a pass in seed order, on the thread that runs the pass. False ends the pass there.
using SeedFiling = std::function<bool(SeedOutcome& outcome)>;

/// Plays the seeds from `first` up to but not including `end` on the pool's workers, each on a board of its own, and
/// hands their outcomes to `file` in seed order, as if they had been played one after the other. Seeds run ahead of
/// the one being filed, a bounded number of them, so that a slow seed keeps no worker idle. Returns when every seed
/// is filed or `file` ends the pass; seeds still in flight then stop at their next attempt and are waited for, also
/// when `file` throws.
void PlaySeedPass(SolverPool& pool, const std::shared_ptr<const SolverBoard::Blueprint>& board, int first, int end,
                  const SeedSettings& settings, const CancellationToken& token, const SeedFiling& file);

}
