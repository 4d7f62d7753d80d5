/*
 * Checks that tutorial progress survives a killed launch and that it is stored and read as the
 * game expects. The lesson tests play two launches: the first follows a lesson to its end and is
 * killed, the second must not teach it again. The others call the tutorial data directly on an
 * open level and compare it with the stored preferences, where one main record stands beside a
 * record for each step.
 */
#include "engine/storage/prefs.h"
#include "level_hud/level_fixture.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "support/game_test.h"

#include <functional>

namespace Tumbletile
{

namespace
{

// Refers to the loaded step itself rather than a copy, so a flag read through it shows later
// changes.
TutorialStep& Step(const std::string& name)
{
    return *AssetLink<TutorialStep>("tutorials/" + name);
}

/// A lesson of a level, and the taps that a player gives it.
struct Lesson
{
    std::string step;
    int level;
    std::function<void(GameTest&)> follow;
    /// So that the booster panel teaches nothing on the way.
    bool boostersLearnt = false;
};

void TapTheHand(GameTest& game, int times)
{
    for (int tap = 0; tap < times; ++tap)
        game.Tap("TutorialHand");
}

const Lesson Lessons[] = {
    {"first_game", 1, [](GameTest& game) { TapTheHand(game, 3); }},
    {"second_level", 2,
     [](GameTest& game) {
         game.Tap("TapAnywhere");
         TapTheHand(game, 3);
     }},
    // The week's tokens are taught in the first level that holds them once the week has begun.
    {"collectable_weekly", 20,
     [](GameTest& game) {
         game.GoHome();
         game.Tap("PlayButton");
         game.Tap("BoosterPlayButton");
         TapTheHand(game, 1);
     },
     true},
};

class LessonKillTest : public GameTest, public testing::WithParamInterface<Lesson>
{
};

}

TEST_P(LessonKillTest, ALessonLearntIsNotTaughtAgainAfterAKill)
{
    const Lesson& lesson = GetParam();
    // The launch is killed as soon as the step is complete, so progress has to be stored by then
    // and not on a regular exit.
    EarlierLaunch(
        [&] {
            OpenData();
            Prefs::SetInt(UserData::Data::GameDataCacheKey, lesson.level);
            if (lesson.boostersLearnt)
            {
                // The main record must be there too, as the step records are not read without it.
                Prefs::SetString(TutorialData::TutorialDataCacheKey, "{}");
                for (const char* booster : {"booster1_Tutorial_step", "extra_time_booster_Tutorial_step"})
                    Prefs::SetString(booster, R"({"IsTutorialComplete":true})");
            }
            LaunchGame();
            Tap("AcceptTerms");
            lesson.follow(*this);
            RunUntil([&] { return Step(lesson.step).isTutorialComplete; }, "the end of the lesson");
        },
        Ending::Kill);

    LaunchGame();
    RunUntil([&] { return Shows("PauseButton") || Shows("PlayButton"); }, "a screen to play on");
    // Gives a lesson time to come up before its absence is checked.
    RunSeconds(2);
    EXPECT_TRUE(Step(lesson.step).isTutorialComplete);
    EXPECT_FALSE(Shows("TutorialHand"));
}

// The step's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, LessonKillTest, testing::ValuesIn(Lessons),
                         [](const auto& lesson) { return lesson.param.step; });

TEST_F(LevelHudTest, TutorialProgressIsStoredStepByStep)
{
    OpenLevel(4);
    TutorialData& data = hub->GetTutorialData();
    data.Save();
    EXPECT_EQ(Prefs::GetString("tutorial-data"), "{}");
    EXPECT_EQ(Prefs::GetString("freeze_Tutorial_step"), R"({"IsTutorialComplete":false})");

    // Undo is due on level 3 and the magnet on level 5; neither has been taught.
    EXPECT_TRUE(data.IsStepCompletedOrExceedsConfiguredLevel({"powerup2"}));
    EXPECT_FALSE(data.IsStepCompletedOrExceedsConfiguredLevel({"powerup1"}));
    // A step due on level 5 still counts as open on level 5 and as passed from level 6.
    for (const auto& [level, passed] : {std::pair{5, false}, {6, true}})
    {
        hub->DebugSetGlobalLevelIndex(level);
        EXPECT_EQ(data.IsStepCompletedOrExceedsConfiguredLevel({"powerup1"}), passed) << "level " << level;
    }
    hub->DebugSetGlobalLevelIndex(4);

    data.OnCompleteStepForInventoryItem({"powerup1"});
    EXPECT_EQ(Prefs::GetString("powerup1_Tutorial_step"), R"({"IsTutorialComplete":true})");
    // With the key deleted, any further save would show by writing it again.
    Prefs::DeleteKey("tutorial-data");
    data.OnCompleteStepForInventoryItem({"powerup1"});
    EXPECT_FALSE(Prefs::HasKey("tutorial-data")) << "a step that is complete already is not saved again";
}

TEST_F(LevelHudTest, TutorialProgressIsReadOnlyWhereItWasStored)
{
    OpenLevel(4);
    TutorialData& data = hub->GetTutorialData();
    Prefs::SetString("freeze_Tutorial_step", R"({"IsTutorialComplete":true})");

    Prefs::SetString("tutorial-data", "null");
    // The step's own record already says true, yet a main record of "null" keeps it from being
    // read.
    data.Load();
    EXPECT_FALSE(Step("freeze").isTutorialComplete);

    Prefs::SetString("tutorial-data", "{}");
    data.Load();
    EXPECT_TRUE(Step("freeze").isTutorialComplete);

    Prefs::DeleteKey("freeze_Tutorial_step");
    data.Load();
    EXPECT_TRUE(Step("freeze").isTutorialComplete) << "a step without a record keeps what it has";

    Prefs::DeleteKey("tutorial-data");
    data.Load();
    // The flag was true a moment ago, so loading has to reset it and not merely skip the reading.
    EXPECT_FALSE(Step("freeze").isTutorialComplete) << "no record at all is a new player";
}

}
