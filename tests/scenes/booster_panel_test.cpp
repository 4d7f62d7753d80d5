#include "home_test.h"

#include "engine/render/screen.h"
#include "level_hud/tutorial/tutorial_booster_arrow.h"
#include "metagame/goods/game_inventory_item.h"

namespace Tumbletile
{
namespace
{

using BoosterPanelTest = HomeTest;
using ConstantsDEZ::BOOSTER1_KEY;
using ConstantsDEZ::BOOSTER2_KEY;

bool IsChosen(const char* itemKey)
{
    return GameInventoryItem::WithKey(itemKey)->Active();
}

TEST_F(BoosterPanelTest, EachShowingTeachesOneBoosterAndTheChoiceIsKept)
{
    LaunchAtHome(12);
    for (const std::string toggle : {"Booster1Toggle", "Booster2Toggle"})
    {
        Tap("PlayButton");
        Until("BoosterTutorialDim");
        EXPECT_FALSE(Sight::TapPoint("BoosterPlayButton"));
        Tap(toggle);
        Gone("BoosterTutorialDim");
        Tap("Close");
        Gone("BoosterPlayButton");
    }
    EXPECT_FALSE(Hub().LevelIsActive());
    EXPECT_TRUE(IsChosen(BOOSTER1_KEY));

    const int lightning = Hub().GetInventoryAmountOf(BOOSTER1_KEY);
    const int clocks = Hub().GetInventoryAmountOf(BOOSTER2_KEY);
    Tap("PlayButton");
    Tap("Booster2Toggle");
    Tap("BoosterPlayButton");
    RunUntil([] { return Hub().TimerIsRunning(); });
    EXPECT_EQ(Hub().GetInventoryAmountOf(BOOSTER1_KEY), lightning - 1);
    EXPECT_EQ(Hub().GetInventoryAmountOf(BOOSTER2_KEY), clocks);
}

TEST_F(BoosterPanelTest, TheTutorialsArrowFollowsAResize)
{
    LaunchAtHome(12);
    Tap("PlayButton");
    Until("BoosterTutorialDim");
    Screen::SetSize({768, 1024});
    RunSeconds(1);
    const auto arrow = World::Find<TutorialBoosterArrow>();
    EXPECT_NEAR(arrow->Owner()->Position().x, Sight::TapPoint("Booster1Toggle").value().x, 2);
}

TEST_F(BoosterPanelTest, OnlyABoosterThatIsAtHandCanBeChosen)
{
    LaunchAtHome(12);
    Hub().GetTutorialData().DebugCompleteAllTutorial();
    SetAmount(BOOSTER1_KEY, 0);
    SetAmount(BOOSTER2_KEY, 0);
    Hub().DebugChangeUnlimitedItemState(BOOSTER2_KEY, TimeSpan::FromMinutes(125.5));
    Tap("PlayButton");
    Until("2h 5m");
    EXPECT_TRUE(IsChosen(BOOSTER2_KEY));

    Tap("Booster1Toggle");
    RunSeconds(1);
    EXPECT_FALSE(IsChosen(BOOSTER1_KEY));
    EXPECT_FALSE(Sight::TapPoint("BoosterPlayButton")) << "the store covers the panel";
}

}
}
