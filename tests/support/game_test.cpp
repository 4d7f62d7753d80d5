/*
 * Prepares a game test without launching the game, ends it through `FinishTest`, and plays earlier
 * launches in a child process.
 */
#include "support/game_test.h"

#include "drive/child_launch.h"
#include "runtime/clock.h"
#include "support/engine_test.h"

namespace Tumbletile
{

GameTest::GameTest()
{
    Clock::SetTimeZone("UTC");
}

GameTest::~GameTest()
{
    FinishTest(*this);
}

void GameTest::TearDown()
{
    FinishTest(*this);
}

void GameTest::EarlierLaunch(const std::function<void()>& steps, Ending ending)
{
    if (IsOpen())
        throw InvalidOperationException("An earlier launch must come before this process opens the data");

    // The steps and their checks run in the child, so a failure there comes back in the report's
    // `end` and is thrown here.
    const ChildReport report = RunChildLaunch(Options(), [&] {
        steps();
        OpenData();
        if (ending == Ending::Quit)
            Quit();
        CheckUncaught();
        return ChildReport{.end = HasFailure() ? LaunchEnd::Failed : LaunchEnd::Finished};
    });
    if (report.end == LaunchEnd::Failed)
        throw StepFailed("the earlier launch failed");
}

}
