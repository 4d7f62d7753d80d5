/*
 * Drives the panel that opens before a level: its tutorial, the choice of boosters, the heading
 * with badge and streak, and the layout of its parts. The tests launch the game at a chosen level,
 * then tap objects by name and wait for names or texts to appear or go. Where a lesson would get
 * in the way, all tutorials are completed right after the launch.
 */
#include "home_test.h"

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level_hud/tutorial/tutorial_booster_arrow.h"
#include "metagame/goods/game_inventory_item.h"
#include "runtime/format.h"
#include "scenes/boosters/booster_panel.h"
#include "scenes/play_button/level_badge_view.h"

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
    // Level 12 has both boosters, but one showing of the panel teaches just one of them. The panel
    // is therefore closed and opened again, in this order.
    for (const std::string toggle : {"Booster1Toggle", "Booster2Toggle"})
    {
        Tap("PlayButton");
        Until("BoosterTutorialDim");
        // While the lesson dims the panel, its play button offers no point to tap; tapping the
        // taught toggle ends the lesson.
        EXPECT_FALSE(Sight::TapPoint("BoosterPlayButton"));
        Tap(toggle);
        Gone("BoosterTutorialDim");
        Tap("Close");
        Gone("BoosterPlayButton");
    }
    EXPECT_FALSE(Hub().LevelIsActive());
    // Chosen during the first showing, and still chosen after the panel was closed twice.
    EXPECT_TRUE(IsChosen(BOOSTER1_KEY));

    const int lightning = Hub().GetInventoryAmountOf(BOOSTER1_KEY);
    const int clocks = Hub().GetInventoryAmountOf(BOOSTER2_KEY);
    Tap("PlayButton");
    // The second booster was chosen in its lesson, so this tap takes the choice back. That is why
    // starting the level uses up one of the first booster and none of the second.
    Tap("Booster2Toggle");
    Tap("BoosterPlayButton");
    RunUntil([] { return Hub().TimerIsRunning(); });
    EXPECT_EQ(Hub().GetInventoryAmountOf(BOOSTER1_KEY), lightning - 1);
    EXPECT_EQ(Hub().GetInventoryAmountOf(BOOSTER2_KEY), clocks);
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::ranges::find(texts, text) != texts.end();
}

// One level with the look its panel should have. A null badgeIcon means that the badge stays
// hidden.
struct PanelCase
{
    int level;
    bool isStreakActive;
    int streak;
    LevelBadge badge;
    const char* badgeIcon;
};

class BoosterPanelViewTest : public BoosterPanelTest, public testing::WithParamInterface<PanelCase>
{
};

TEST_P(BoosterPanelViewTest, TheHeadingTheBadgeAndTheStreakFollowTheLevelAndTheStreak)
{
    const auto& [level, isStreakActive, streak, badge, badgeIcon] = GetParam();
    LaunchAtHome(level);
    Hub().GetTutorialData().DebugCompleteAllTutorial();
    // The cases rely on the difficulty that the game's data gives these levels. If that data
    // changes, the test stops here rather than at a puzzling icon.
    ASSERT_EQ(Hub().GetLevelInformationForCurrentLevel().levelBadge, badge);
    // The panel is still inactive at this point, so a plain search would miss it.
    const auto panel = World::Find<BoosterPanel>(Inactive::Include);
    panel->Show(level, isStreakActive, streak, {});
    RunSeconds(1);
    EXPECT_TRUE(Shows(Format("LEVEL {0}", level)));
    EXPECT_EQ(Shows("WinningStreak"), isStreakActive);
    if (isStreakActive)
    {
        const auto bars = World::FindAll<Ui::Image>();
        EXPECT_TRUE(std::ranges::any_of(bars, [&](const auto& bar) {
            // A streak of 1 fills the bar to about 0.33 and a streak of 2 to about 0.67. Any image
            // with that fill satisfies the check.
            return std::abs(bar->FillAmount() - static_cast<float>(streak) / 3) < 0.01f;
        })) << "a third of the bar for each win of three";
    }
    const auto& view = *panel->Owner()->GetInChildren<LevelBadgeView>();
    // Found by position: the first child of the badge view is switched on and off as a whole, and
    // its own first child carries the icon.
    const Ref<SceneObject> capsule = view.Owner()->Children().at(0);
    EXPECT_EQ(capsule->ActiveSelf(), badgeIcon != nullptr);
    if (badgeIcon)
        EXPECT_EQ(capsule->Children().at(0)->Get<Ui::Image>()->GetSprite().Name(), badgeIcon);
    panel->ClosePanelFromCloseButton();
    RunSeconds(1);
    EXPECT_FALSE(Hub().LevelIsActive());
}

INSTANTIATE_TEST_SUITE_P(Levels, BoosterPanelViewTest,
                         testing::Values(PanelCase{20, true, 1, LevelBadge::HARD, "icons/flame"},
                                         PanelCase{21, false, 0, LevelBadge::NONE, nullptr},
                                         PanelCase{50, true, 2, LevelBadge::EXTRA_HARD, "icons/skull"}));

TEST_F(BoosterPanelTest, EachBoosterCanBeChosenFromItsOwnLevelOn)
{
    LaunchAtHome(10);
    Hub().GetTutorialData().DebugCompleteAllTutorial();
    Tap("PlayButton");
    Until("BoosterPlayButton");
    RunSeconds(1);
    // A toggle shows the level that unlocks it only while it is locked. At level 10 the first
    // booster is open and the second is one level away.
    EXPECT_FALSE(Contains(TextsUnder("Booster1Toggle"), "Level 10"));
    EXPECT_TRUE(Contains(TextsUnder("Booster2Toggle"), "Level 11"));
}

TEST_F(BoosterPanelTest, TheTutorialsArrowFollowsAResize)
{
    LaunchAtHome(12);
    Tap("PlayButton");
    Until("BoosterTutorialDim");
    // The size changes while the arrow is already showing, so it has to move along with the toggle
    // instead of keeping its first place.
    Screen::SetSize({768, 1024});
    RunSeconds(1);
    const auto arrow = World::Find<TutorialBoosterArrow>();
    EXPECT_NEAR(arrow->Owner()->Position().x, Sight::TapPoint("Booster1Toggle").value().x, 2);
}

/// Where the panel's part of that name lies on the screen.
Rect PartOfPanel(const std::string& name)
{
    const Ref<BoosterPanel> panel = World::Find<BoosterPanel>();
    // The name alone is not enough, since other objects may share it; the part must also sit under
    // this very panel. When nothing matches, the failure is recorded and an empty rectangle goes
    // back, so the calling test continues.
    for (const auto& rect : World::FindAll<Ui::RectTransform>())
        if (rect->Owner()->Name() == name && rect->Owner()->GetInParent<BoosterPanel>() == panel)
            return rect->ScreenRect();
    ADD_FAILURE() << "the panel has no " << name;
    return {};
}

TEST_F(BoosterPanelTest, TheChallengesNotchesHangFromTheCardBelowItsPlayButton)
{
    LaunchAtHome(24);
    Hub().GetTutorialData().DebugCompleteAllTutorial();
    Tap("PlayButton");
    Until("BoosterPlayButton");
    RunSeconds(1);
    const Rect card = PartOfPanel("Card");
    const Rect notch = PartOfPanel("WeeklyNotch");
    // Screen coordinates grow upwards: YMax is the top edge and y the bottom one. The notch thus
    // straddles the bottom edge of the card.
    EXPECT_GT(notch.YMax(), card.y) << "its top lies on the card";
    EXPECT_LT(notch.y, card.y) << "and the rest below it";
    EXPECT_LT(notch.YMax(), PartOfPanel("BoosterPlayButton").y) << "clear of the play button";
}

TEST_F(BoosterPanelTest, OnlyABoosterThatIsAtHandCanBeChosen)
{
    LaunchAtHome(12);
    Hub().GetTutorialData().DebugCompleteAllTutorial();
    SetAmount(BOOSTER1_KEY, 0);
    SetAmount(BOOSTER2_KEY, 0);
    // The half minute leaves room for the countdown: 2h 5m 30s still reads "2h 5m" after some
    // seconds have passed. With a stock of 0, the unlimited time alone makes the booster
    // available, and it is chosen without a tap.
    Hub().DebugChangeUnlimitedItemState(BOOSTER2_KEY, TimeSpan::FromMinutes(125.5));
    Tap("PlayButton");
    Until("2h 5m");
    EXPECT_TRUE(IsChosen(BOOSTER2_KEY));
    // Another 36 hours: past a day the days show too.
    Hub().DebugChangeUnlimitedItemState(BOOSTER2_KEY, TimeSpan::FromHours(36));
    Until("1d 14h");
    EXPECT_TRUE(Contains(TextsUnder("Booster1Toggle"), "+")) << "none left, so more can be had";

    // With none in stock, the tap opens the store instead of choosing the booster.
    Tap("Booster1Toggle");
    RunSeconds(1);
    EXPECT_FALSE(IsChosen(BOOSTER1_KEY));
    EXPECT_FALSE(Sight::TapPoint("BoosterPlayButton")) << "the store covers the panel";
}

}
}
