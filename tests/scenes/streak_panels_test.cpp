/*
 * Follows a winning streak through its panels, a lost level, a killed launch and a change of day.
 * The tests set up a streak, act through taps or elapsed time, and then read the tier and the
 * progress back from the controller's TierBehaviour, which the game's own screens change as well.
 */
#include "home_test.h"

#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"

namespace Tumbletile
{
namespace
{

class StreakPanels : public HomeTest
{
protected:
    static WinningStreakTierAndTimeBehaviour& Tiers() { return *Hub().GetWinningStreakController().TierBehaviour(); }

    /// Up to the first tier, and one win towards the second.
    void LaunchWithAStreak()
    {
        LaunchAtHome(20);
        Hub().GetTutorialData().DebugCompleteAllTutorial();
        // Goes on past the completed tier, since progress may stand at zero right after it; the
        // loop ends with progress above zero.
        while (Tiers().GetTierCompleted() == 0 || Tiers().GetCurrentLevelProgress() == 0)
            Hub().GetWinningStreakController().IncreaseStreak();
    }
};

TEST_F(StreakPanels, TheInformationPanelFollowsTheTierAndItsTestersButtons)
{
    SetDevice("test_device", "true");
    LaunchWithAStreak();
    Tap("PlayButton");
    Tap("StreakInfo");
    Until("1/" + std::to_string(Tiers().GetLevelsToUnlock(1)));
    // The gift belongs to the tier just completed, while the count above is already that of the
    // next one.
    Until("Gift active");

    Tap("StreakDebug");
    Tap("EndStreakTimer");
    Gone("WinningStreakInfoPanel");
    RunSeconds(2);
    Tap("StreakInfo");
    Until("No gift is active");

    Tap("ResetStreak");
    EXPECT_EQ(Tiers().GetTierCompleted(), 0);
}

TEST_F(StreakPanels, GivingUpShowsTheStreakOnAPageOfItsOwnBeforeItIsLost)
{
    LaunchWithAStreak();
    Lose();
    Tap("Close");
    RunSeconds(1);
    Tap("Close");
    RunSeconds(1);
    EXPECT_TRUE(Shows("WinningStreakPage"));
    // The loss is not booked while the page stands: progress is still 1 here and 0 once the page
    // is closed.
    EXPECT_EQ(Tiers().GetCurrentLevelProgress(), 1);

    Tap("Close");
    Until("LevelFailedPanel");
    EXPECT_EQ(Tiers().GetCurrentLevelProgress(), 0);
}

TEST_F(StreakPanels, TheAnnouncementClosedBeforeAKillIsNotMadeAgain)
{
    EarlierLaunch(
        [&] {
            // The win that reaches the streak's level announces it.
            LaunchAtHome(12);
            Play(1);
            Tap("StreakPlay");
            // The kill must come after the flag is set, or the relaunch would have nothing to
            // remember.
            RunUntil([] { return Tiers().GetActivationPopupAlreadyShown(); }, "the announcement to close");
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    EXPECT_TRUE(Tiers().GetActivationPopupAlreadyShown());
}

TEST_F(StreakPanels, ANewDayKeepsNoCountedWins)
{
    LaunchWithAStreak();
    EXPECT_EQ(Tiers().GetCurrentLevelProgress(), 1);
    Skip(TimeSpan::FromHours(14).TotalSeconds());
    RunFrames(2);
    EXPECT_EQ(Tiers().GetCurrentLevelProgress(), 0);
}

}
}
