/*
 * Launches the game twice and checks which preferences written in the first launch the second one
 * finds, after an orderly quit and after a kill.
 */
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace Tumbletile
{
namespace
{

class RelaunchTest : public GameTest
{
protected:
    void PlayAndSaveAtQuit()
    {
        LaunchGame();
        World::OnQuit().Add([] { Prefs::SetInt("at-quit", 1); });
        Prefs::SetInt("in-a-frame", 1);
        RunSeconds(2);
        // No frame follows this write, so an orderly quit keeps it and a kill loses it.
        Prefs::SetInt("after-the-last-frame", 1);
    }
};

TEST_F(RelaunchTest, AnOrderlyQuitKeepsEverythingAndTimeGoesOn)
{
    const DateTime first = Options().now;
    EarlierLaunch([&] { PlayAndSaveAtQuit(); });
    StayAway(TimeSpan::FromHours(1));
    LaunchGame();

    EXPECT_TRUE(Prefs::HasKey("after-the-last-frame"));
    EXPECT_TRUE(Prefs::HasKey("at-quit"));
    // The first launch ran 2 seconds and the absence lasted 3600; launching may shift the clock by
    // 0.1 at most.
    EXPECT_NEAR((DateTime::Now() - first).TotalSeconds(), 3602, 0.1);
}

TEST_F(RelaunchTest, AKillKeepsOnlyWholeFrames)
{
    EarlierLaunch([&] { PlayAndSaveAtQuit(); }, Ending::Kill);
    LaunchGame();

    EXPECT_TRUE(Prefs::HasKey("in-a-frame"));
    EXPECT_FALSE(Prefs::HasKey("after-the-last-frame"));
    EXPECT_FALSE(Prefs::HasKey("at-quit"));
}

}
}
