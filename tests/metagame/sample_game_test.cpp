/*
 * Plays the sample game through the hub, from a stored level index of 100 through a power-up and a
 * win to a next level whose index is lower.
 */
#include "hub_fixture.h"

#include "engine/storage/prefs.h"
#include "metagame/clock/app_time.h"
#include "metagame/sample/foo_data_manager.h"
#include "metagame/sample/foo_gameplay_template.h"

namespace Tumbletile
{

namespace
{

TEST_F(AdHubTest, TheSampleGameRunsOnTheMetaGame)
{
    game->Owner()->Destroy();
    RunFrames();
    // Stored before the hub is initialised, which is expected to start from this index.
    Prefs::SetInt("game-data", 100);
    AppTime::Get()->Initialize();
    hub = SceneObject::Create("Hub")->Add<Foo::Core::FooDataManager>();
    Foo::Core::BuildFooGameplay();
    RunFrames();
    hub->Initialize(view).Forget();
    EXPECT_EQ(hub->CurrentLevelIndexInProgression(), 100);

    hub->OpenLevel(false);
    Tap("PowerUp1Button");
    // Takes the one uncaught error that the tap is expected to raise.
    EXPECT_EQ(TakeUncaught().size(), 1u);
    Until("powerup1 2");

    Tap("WinButton");
    Tap("CompleteButton");
    EXPECT_EQ(view.screen, "results");
    EXPECT_TRUE(hub->GetLevelInformationForCurrentLevel().isEndless);
    hub->ContinueToNextLevel();
    EXPECT_LT(hub->CurrentLevelIndexInProgression(), 100);
    EXPECT_EQ(hub->GetGameFlowState(), GameFlowState::LevelTimerRunning);
}

}

}
