/*
 * Covers the replay of recorded plays on the game's own board. The first test reads a replay's
 * name on its own; the others launch the game into the tester scene with settings written
 * beforehand. One records a win, replays it and expects it to win again, and the last looks at a
 * validator that is given its plays by hand.
 */
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "support/game_test.h"
#include "tile_match/board/layered/tile_view.h"
#include "tools/tester/tester_controller.h"
#include "tools/tester/tester_validator.h"

namespace Tumbletile::Tester
{

TEST(TesterValidatorName, AReplaysNameGivesItsLevelTheSeedBeforeItsOwnAndItsKinds)
{
    const ValidatorValues values = TesterValidator::ReadReplayName("24,7,9");
    EXPECT_EQ(values.hash, "24");
    // The middle number of a name is one above the seed, so 7 reads as 6. A middle part that is no
    // number gives -1, while a name with fewer than three parts throws.
    EXPECT_EQ(values.seed, 6);
    EXPECT_EQ(values.uniqueTiles, 9);
    EXPECT_EQ(TesterValidator::ReadReplayName("3,x,5").seed, -1);
    EXPECT_THROW(TesterValidator::ReadReplayName("24,7"), FormatException);
}

namespace
{

class TesterValidatorTest : public GameTest
{
protected:
    TesterController& Launch(std::string settings)
    {
        Options().launch.scene = "tester";
        // The settings have to be on disk before the game launches, as the tester scene is already
        // running when this method returns.
        DataFolder::Write(std::string(TesterSettings::LocalFile), std::move(settings));
        LaunchGame();
        Until("Run");
        return *World::Find<TesterController>();
    }
};

}

TEST_F(TesterValidatorTest, ARecordedWinWinsOnTheGamesBoardToo)
{
    auto& tester = Launch(R"({"rangeOfLevels": [3, 3], "totalSeeds": 3, "attemptsPerSeed": 300,
                              "writePlayValidator": true, "maxConcurrentFiles": 1, "timeToStart": 1,
                              "timeBetweenPlays": 1})");
    Tap("Run");
    RunUntil([&] { return tester.LatestReplay().has_value(); }, "a replay");
    RunSeconds(0.5);
    Tap("Replay");
    // The validator does not exist until the replay starts, so the condition tests for it before
    // reading its play order.
    RunUntil([] { return World::Find<TesterValidator>() && World::Find<TesterValidator>()->PlayOrder().size() > 0; },
             "the replay to start");
    const auto validator = World::Find<TesterValidator>();
    EXPECT_EQ(validator->Tiles().size(), 39u);
    RunUntil([&] { return tester.ReplayWon().has_value(); }, "the end of the level", 120);
    EXPECT_EQ(tester.ReplayWon(), true);
    Until("Run");
}

TEST_F(TesterValidatorTest, AValidatorWithoutAReplaySwitchesItselfOff)
{
    Launch("{}");
    const auto plays =
        SceneObject::Create("Validator")
            ->Add<TesterValidator>({.TestedPlays = TestedPlays{.name = "1,2,3", .text = "14\n3\n\n27\n"}});
    RunFrames(2);
    EXPECT_FALSE(plays->Owner()->ActiveInHierarchy());
    // The text holds one tile index per line and the blank line is skipped, leaving 14, 3 and 27.
    // The call is made directly because the object is already inactive.
    plays->PrepareListOfPlays();
    EXPECT_EQ(plays->PlayOrder(), (std::vector{14, 3, 27}));
}

}
