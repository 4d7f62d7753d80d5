#include "engine/assets/json_asset.h"
#include "runtime/cancellation.h"
#include "tile_match/level_data/journeys/layered_progression.h"
#include "tools/solver/seed_pass.h"
#include "tools/solver/solver_pool.h"
#include "tools/tester/level_blueprint.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace Tumbletile::Tester
{
namespace
{

constexpr int AttemptsPerSeed = 50;
constexpr int SeedsPerThread = 16;

/// The largest level of the tested progression, as the solver sees it.
std::shared_ptr<const SolverBoard::Blueprint> LargestLevel()
{
    static const auto board = [] {
        DataAssets::Progression progression;
        Assets::LoadInto("levels/tested_progression.json", progression);
        const auto largest = std::ranges::max_element(progression.levels, std::less(),
                                                      [](const auto& level) { return level->TotalSelectedTiles(); });
        return SolverBoard::Blueprint::From(LevelBlueprint(**largest, (*largest)->globalLevelIndex));
    }();
    return board;
}

/// Solver attempts per second on the largest level: passes of 16 seeds a thread, played as the level solver plays a
/// pass, on a solver pool of that many threads. "cores" is the process's processor time over the wall time.
void SolverAttempts(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    const int seeds = SeedsPerThread * threads;
    SolverPool pool(threads, 4 * threads);
    const auto board = LargestLevel();
    const SeedSettings settings = {.attemptsPerSeed = AttemptsPerSeed};
    int first = 0;
    for (auto _ : state)
    {
        PlaySeedPass(pool, board, first, first + seeds, settings, {}, [](SeedOutcome& outcome) {
            benchmark::DoNotOptimize(outcome);
            return true;
        });
        first += seeds;
    }
    state.SetItemsProcessed(state.iterations() * seeds * AttemptsPerSeed);
    state.counters["tiles"] = static_cast<double>(board->tiles.size());
}

BENCHMARK(SolverAttempts)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}
}
