/*
 * Runs the tester scene with real solvers and checks it from the outside, through the states of
 * its rows and the files it leaves. Settings decide which levels get a solver, a limited number of
 * solvers work at a time, and each finished one writes a record that later passes look for. Launch
 * must come first in a test, since it starts the game and finds the controller the other helpers
 * use.
 */
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/game_test.h"
#include "tile_match/level_data/journeys/layered_progression.h"
#include "tools/solver/level_solver.h"
#include "tools/tester/solver_scheduler.h"
#include "tools/tester/target_seeds_level_data.h"
#include "tools/tester/tester_controller.h"
#include "tools/tester/tester_persistence.h"

#include <filesystem>

namespace Tumbletile::Tester
{

namespace
{

class TesterTest : public GameTest
{
protected:
    /// The tester scene, with a small pass.
    TesterController& Launch(std::string settings)
    {
        // The scene and the settings file have to be in place before LaunchGame, because the
        // tester starts up with them.
        Options().launch.scene = "tester";
        DataFolder::Write(std::string(TesterSettings::LocalFile), std::move(settings));
        LaunchGame();
        Until("Run");
        _controller = World::Find<TesterController>();
        return *_controller;
    }

    // Returns the levels chosen for a range and a list without starting a pass. It needs Launch to
    // have set the controller.
    std::vector<int> Tested(std::vector<int> range, std::string listed)
    {
        TesterSettings settings = _controller->Settings();
        settings.rangeOfLevels = std::move(range);
        settings.specificLevelsOVERRIDE = std::move(listed);
        _controller->SetSettings(settings, _controller->MainProgression());
        return _controller->TargetSeedsResult().Keys();
    }

    Ref<TesterController> _controller;
};

// One state per solver, in the order of the solvers, read afresh at each call so that it can be
// polled.
std::vector<SolverButtonState> States(const TesterController& controller)
{
    std::vector<SolverButtonState> states;
    for (const auto& solver : controller.Solvers())
        states.push_back(solver->Row()->State());
    return states;
}

}

TEST_F(TesterTest, TheRangeOrTheListChoosesTheLevels)
{
    Launch(R"({"rangeOfLevels": [1, 12]})");
    // A list that names levels wins over the range.
    EXPECT_EQ(Tested({1, 2}, "3,7"), (std::vector{3, 7}));
    EXPECT_EQ(Tested({5, 5}, ""), (std::vector{5}));
    // A range that ends before it starts selects nothing.
    EXPECT_EQ(Tested({5, 4}, ""), (std::vector<int>{}));
    // The entry that is not a number is skipped and the rest of the list still counts.
    EXPECT_EQ(Tested({1, 3}, "x,2"), (std::vector{2}));
    // The range is cut at the last level of the progression, 12.
    EXPECT_EQ(Tested({11, 99}, ""), (std::vector{11, 12}));
}

TEST_F(TesterTest, APassWritesARecordForEachLevelAndSkipsThemTheNextTime)
{
    // Three levels with two solvers at a time, so one level has to wait for a place.
    auto& tester = Launch(R"({"rangeOfLevels": [1, 3], "totalSeeds": 4, "attemptsPerSeed": 30,
                              "maxConcurrentFiles": 2})");
    Tap("Run");
    RunUntil([&] { return std::ranges::count(States(tester), SolverButtonState::Completed) == 3; }, "three records");
    // A row shows its level as completed before the record reaches the disk, which may take a while on a busy
    // machine: wait for the files themselves.
    const std::string journey = TesterPersistence::SeedRecordsFolder("tested_progression");
    std::vector<std::string> files;
    for (const auto& [index, record] : tester.TargetSeedsResult())
    {
        EXPECT_TRUE(record->HasFallBackSeed());
        files.push_back(Format("{0}/{1}_{2}.json", journey, index, record->LevelBluePrint->levelHash));
    }
    // Stops here on a wrong number of files; with an empty list the check below would pass at
    // once.
    ASSERT_EQ(files.size(), 3u);
    RunUntil(
        [&] {
            return std::ranges::all_of(files, [](const std::string& file) { return std::filesystem::exists(file); });
        },
        "the three records on disk");
    // All three levels now have a record on disk, so the second pass creates no solver.
    tester.Run(true);
    EXPECT_TRUE(tester.Solvers().empty());
}

TEST_F(TesterTest, AStoppedSolverWritesNothingAndOthersWaitForTheirTurn)
{
    // Each of the five levels would need 400 x 5000 = 2,000,000 attempts, enough work to keep the
    // first two solvers busy while the test looks at the queue.
    auto& tester = Launch(R"({"rangeOfLevels": [8, 12], "totalSeeds": 400, "attemptsPerSeed": 5000,
                              "maxConcurrentFiles": 2})");
    tester.Run(true);
    const auto waiting = [&] { return std::ranges::count(States(tester), SolverButtonState::Waiting); };
    RunUntil([&] { return waiting() == 3; }, "two solvers at work");
    // Some more frames make sure that the number waiting holds and was not just a passing moment.
    RunFrames(10);
    ASSERT_EQ(tester.Solvers().size(), 5u);
    EXPECT_EQ(waiting(), 3);
    const auto row = tester.Solvers().back()->Row();
    // The row's state is switched by hand to check its button, and put back to Waiting before the
    // solvers are stopped.
    row->SwitchState(SolverButtonState::SearchingForGroups);
    EXPECT_EQ(row->Parts().stopButtonText->Text(), "Stop(Groups)");
    EXPECT_TRUE(row->Parts().stopButton->Interactable());
    // A state the row does not accept leaves the current one as it was.
    row->SwitchState(static_cast<SolverButtonState>(8));
    EXPECT_EQ(row->State(), SolverButtonState::SearchingForGroups);
    row->SwitchState(SolverButtonState::Waiting);
    for (const auto& solver : tester.Solvers())
        solver->Row()->Parts().stopButton->Click();
    // Solvers at work and solvers still in the queue both have to end as canceled.
    RunUntil([&] { return std::ranges::count(States(tester), SolverButtonState::Canceled) == 5; }, "all stopped");
    // Leaves time for a late write, which the missing folder would otherwise fail to reveal.
    RunSeconds(1);
    EXPECT_FALSE(std::filesystem::exists(TesterPersistence::SeedRecordsFolder("tested_progression")));
    // A scheduler without a single place could not run anything and is refused.
    EXPECT_ANY_THROW(SolverScheduler(0));
}

}
