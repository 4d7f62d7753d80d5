#include "engine/assets/json_asset.h"
#include "tile_match/level_data/journeys/layered_progression.h"
#include "tools/solver/seed_statistics.h"
#include "tools/solver/solver_pool.h"
#include "tools/tester/level_blueprint.h"

#include <benchmark/benchmark.h>

#include <future>
#include <thread>

namespace Tumbletile::Tester
{
namespace
{

constexpr int AttemptsPerSeed = 50;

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

/// Solver attempts per second on the largest level, with the seeds of a pass spread over that many threads.
void SolverAttempts(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    SolverPool pool(threads, 4 * threads);
    const auto board = LargestLevel();
    const SeedSettings settings = {.attemptsPerSeed = AttemptsPerSeed};
    int seed = 0;
    for (auto _ : state)
    {
        std::vector<std::future<SeedOutcome>> outcomes;
        for (int job = 0; job < 2 * threads; ++job)
        {
            auto promise = std::make_shared<std::promise<SeedOutcome>>();
            outcomes.push_back(promise->get_future());
            pool.Submit([promise, board, settings, jobSeed = seed++] {
                promise->set_value(PlaySeed(board, jobSeed, settings, {}));
            });
        }
        for (auto& outcome : outcomes)
            benchmark::DoNotOptimize(outcome.get());
    }
    state.SetItemsProcessed(state.iterations() * 2 * threads * AttemptsPerSeed);
    state.counters["tiles"] = static_cast<double>(board->tiles.size());
}

BENCHMARK(SolverAttempts)
    ->Arg(1)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}
}
