#include "engine/storage/prefs.h"
#include "level_hud/level_fixture.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/tutorial/tutorial_step.h"

namespace Tumbletile
{

namespace
{

TutorialStep& Step(const std::string& name)
{
    return *AssetLink<TutorialStep>("tutorials/" + name);
}

}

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
    for (const auto& [level, passed] : {std::pair{5, false}, {6, true}})
    {
        hub->DebugSetGlobalLevelIndex(level);
        EXPECT_EQ(data.IsStepCompletedOrExceedsConfiguredLevel({"powerup1"}), passed) << "level " << level;
    }
    hub->DebugSetGlobalLevelIndex(4);

    data.OnCompleteStepForInventoryItem({"powerup1"});
    EXPECT_EQ(Prefs::GetString("powerup1_Tutorial_step"), R"({"IsTutorialComplete":true})");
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
    EXPECT_FALSE(Step("freeze").isTutorialComplete) << "no record at all is a new player";
}

}
