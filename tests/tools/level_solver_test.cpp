/*
 * Tests the level solver's passes over seeds and numbers of kinds, the files it writes,
 * cancelling, and that the thread count does not change its results. Most tests use small flat
 * levels and go through the fixture's Run, which plays a level, writes the files and keeps the
 * record for inspection. The thread test plays a real level twice with fixed random choices and
 * compares the whole records. A last test checks a single board at its end.
 */
#include "engine/assets/json_asset.h"
#include "runtime/json.h"
#include "support/engine_test.h"
#include "tile_match/level_data/journeys/layered_progression.h"
#include "tools/board_fixture.h"
#include "tools/solver/level_solver.h"
#include "tools/solver/solver_pool.h"
#include "tools/tester/level_seed_data.h"
#include "tools/tester/target_seeds_level_data.h"
#include "tools/tester/tester_persistence.h"

#include <filesystem>
#include <set>

namespace Tumbletile::Tester
{

namespace
{

namespace fs = std::filesystem;

/// One free layer with six target kinds of three tiles, and three tiles of each other kind.
Level FlatLevel(int kinds)
{
    Level level;
    level.tileSettings.uniqueTilesCount = kinds;
    // Kinds 1 to 6 become targets and the rest do not: FlatLevel(8) has six targets, two other
    // kinds and 8 * 3 = 24 tiles.
    for (int kind = 1; kind <= kinds; ++kind)
        (kind <= 6 ? level.tileSettings.targetTiles : level.tileSettings.nonTargetTiles).push_back({kind, 3});
    const int tiles = 3 * kinds;
    // A single row with every cell filled, as wide as there are tiles, so no tile covers another.
    level.layers = {
        {.layout = std::vector(static_cast<std::size_t>(tiles), 1), .layerSize = {static_cast<float>(tiles), 1}}};
    return level;
}

class LevelSolverRun : public testing::Test
{
protected:
    LevelSolverRun() { TesterPersistence::SetOutputFolder(folder.string()); }
    ~LevelSolverRun() override { fs::remove_all(folder); }

    // Each call replaces the record, so after a second run the tests see only that run's seeds.
    // The numbers 11 and 12 given here return in the names of the files that the tests look for.
    std::shared_ptr<LevelSolver::Work> Run(const Level& level, LevelSolver::Work::Settings settings)
    {
        record = std::make_shared<TargetSeedsLevelData>(std::make_shared<LevelBlueprint>(level, 11), 12,
                                                        std::vector<int>{0, 10, 30, 50, 70, 90, 97, 100}, "J");
        settings.journeyName = "J";
        auto work = std::make_shared<LevelSolver::Work>(std::move(settings), record, pool, nullptr);
        work->Run();
        work->WriteDataToFile();
        return work;
    }

    // The process id keeps test programs that run side by side out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("level_solver_" + std::to_string(::getpid()));
    SolverPool pool{3, 6};
    std::shared_ptr<TargetSeedsLevelData> record;
};

}

TEST_F(LevelSolverRun, APassTriesFewerKindsButNeverFewerThanOneMoreThanTheTargets)
{
    // With six targets the floor is seven kinds. Starting from 8, two adjustments would reach 6,
    // but the pass stops after 7; starting from 10 the adjustments run out first, after 9 and 8.
    const std::pair<int, std::vector<int>> passes[] = {{8, {8, 7}}, {10, {10, 9, 8}}};
    for (const auto& [kinds, tried] : passes)
    {
        // Stopping at found seeds is turned off, so that the pass goes on to the lower numbers of
        // kinds.
        const auto work = Run(
            FlatLevel(kinds),
            {.totalSeedsToRun = 2, .attemptsPerSeed = 4, .maxUniqueTileAdjustments = 2, .breakOnSeedsFound = false});
        EXPECT_EQ(record->levelSeedData._seedData.Keys(), tried);
        EXPECT_TRUE(work->TaskCompleted());
        EXPECT_EQ(work->State(), SolverState::SearchingForAllGroups);
        EXPECT_TRUE(fs::exists(folder / "Automatic Distributions" / "J" /
                               ("12_" + record->LevelBluePrint->levelHash + ".json")));
    }
}

TEST_F(LevelSolverRun, TheFirstFallbackSeedEndsTheRunAndAReplayEndsItWithoutARecord)
{
    // Every attempt on a free board of two kinds is won.
    Level easy = FlatLevel(6);
    const auto found = Run(easy, {.totalSeedsToRun = 50, .attemptsPerSeed = 10, .maxUniqueTileAdjustments = 2});
    EXPECT_TRUE(found->TaskCompleted());
    // Of the 50 seeds allowed only one is on record, so the run ended at the first that served.
    EXPECT_EQ(record->levelSeedData._seedData.at(6).size(), 1u);

    const auto replay =
        Run(easy,
            {.writePlayValidator = true, .totalSeedsToRun = 50, .attemptsPerSeed = 10, .maxUniqueTileAdjustments = 2});
    EXPECT_FALSE(replay->TaskCompleted());
    // This is the replay's own record, since Run made a new one; the seed found by the first run
    // is not in it.
    EXPECT_TRUE(record->levelSeedData._seedData.empty());
    // The 11 is the number Run gives the blueprint and the 6 is the level's number of kinds.
    EXPECT_TRUE(fs::exists(folder / "Play Validators" / "11,0,6.txt"));
}

TEST_F(LevelSolverRun, AStoppedSolverPlaysNothing)
{
    // Built by hand instead of through Run, because the work has to be cancelled before it starts.
    record = std::make_shared<TargetSeedsLevelData>(std::make_shared<LevelBlueprint>(FlatLevel(8), 0), 1,
                                                    std::vector<int>{0, 100}, "J");
    LevelSolver::Work work({.totalSeedsToRun = 5, .attemptsPerSeed = 5, .journeyName = "J"}, record, pool, nullptr);
    work.Cancel();
    EXPECT_THROW(work.Run(), OperationCanceledException);
    // Writing after a cancelled run must do nothing: not even the output folder may appear.
    work.WriteDataToFile();
    EXPECT_TRUE(record->levelSeedData._seedData.empty());
    EXPECT_FALSE(fs::exists(folder / "Automatic Distributions"));
}

/// Plays two passes (the level's kinds and one fewer) of the eleventh level of the tested progression, whose seeds
/// differ, on a pool of that many
/// threads, with random choices that repeat.
LevelSeedData PassOnThreads(int threads)
{
    DataAssets::Progression progression;
    Assets::LoadInto("levels/tested_progression.json", progression);
    // The second number grows with the threads, so both runs have the same proportion between the
    // two.
    SolverPool pool(threads, 4 * threads);
    auto record =
        std::make_shared<TargetSeedsLevelData>(std::make_shared<LevelBlueprint>(*progression.levels.at(10), 10), 11,
                                               std::vector<int>{0, 10, 30, 50, 70, 90, 97, 100}, "J");
    // The fixed random number gives both runs the same choices; without it they could differ for
    // reasons that have nothing to do with threads. One adjustment makes two passes of 40 seeds
    // each.
    LevelSolver::Work work({.totalSeedsToRun = 40,
                            .attemptsPerSeed = 30,
                            .maxUniqueTileAdjustments = 1,
                            .breakOnSeedsFound = false,
                            .journeyName = "J",
                            .repeatableRandom = 1234},
                           record, pool, nullptr);
    work.Run();
    record->ParseGroupInfo();
    return record->levelSeedData;
}

class LevelSolverThreads : public EngineTest
{
};

TEST_F(LevelSolverThreads, APassFilesTheSameSeedsOnOneThreadAndOnEight)
{
    // The single thread's record is the reference. Comparing the JSON covers everything the record
    // writes out, not only the seeds.
    const LevelSeedData alone = PassOnThreads(1);
    EXPECT_EQ(PassOnThreads(8).ToJson(), alone.ToJson());

    // Equal records prove little unless the seeds differ and the random choices mattered.
    ASSERT_EQ(alone._seedData.Keys().size(), 2u);
    std::set<int> rates;
    int randomPaths = 0;
    for (const auto& [kinds, seeds] : alone._seedData)
    {
        ASSERT_EQ(seeds.size(), 40u);
        for (int seed = 0; seed < 40; ++seed)
        {
            // Seeds must be filed by number, not in the order in which threads finish them: seed 7
            // belongs at place 7.
            EXPECT_EQ(seeds.at(static_cast<std::size_t>(seed)).Seed, seed);
            rates.insert(seeds.at(static_cast<std::size_t>(seed)).SuccessRate);
            // The comparison adds 1 for a seed whose attempts took more than one path. Two passes
            // of 40 seeds give 80 in all, of which more than 20 must have done so.
            randomPaths += seeds.at(static_cast<std::size_t>(seed)).uniquePaths > 1;
        }
    }
    EXPECT_GE(rates.size(), 2u);
    EXPECT_GT(randomPaths, 20);
}

TEST(SolverBoardEnd, AFullBarLosesEvenWhenTheSamePlayReachesTheTargets)
{
    // Six different kinds wait in the bar. The tile at index 6 is of kind 9, the only target, so
    // playing it meets the target and fills the bar at once.
    SolverBoard board = MakeBoard(MakeBlueprint({0, 1, 2, 3, 4, 5, 9, 8}, {}, {{9, 1}}));
    PutInBar(board, {0, 1, 2, 3, 4, 5});
    board.PlayTile(6);
    // The two checks agree that the game has ended but not on the result: the win check alone
    // reports a win, while the other reports a loss.
    EXPECT_EQ(board.CheckGameWon(), std::pair(true, true));
    EXPECT_EQ(board.CheckGameOver(), std::pair(true, false));
}

}
