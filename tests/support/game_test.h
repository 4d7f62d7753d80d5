#pragma once

#include "drive/game_driver.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

/// The whole game in the test's own process, on a temporary data folder, with all of `GameDriver`'s verbs. The test
/// fails if an exception reaches the engine, unless it claims it with `TakeUncaught`.
///
/// Nothing runs until `LaunchGame()`. Before it a test may change `Options()`, write files with `DataFolder::Write`,
/// and fill the preference store after `OpenData()`.
class GameTest : public testing::Test, public GameDriver
{
protected:
    enum class Ending
    {
        Quit,
        Kill,
    };

    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// Runs `steps`, which call `LaunchGame()` themselves, in a process of their own; only the data folder and the
    /// time carry over from it. Call it, as often as needed, before this process opens the data.
    void EarlierLaunch(const std::function<void()>& steps, Ending ending = Ending::Quit);

    /// Lets time pass between two launches, on the machine as on the device's clock. Setting `Options().now` sets the
    /// device's clock, with no time passing.
    void StayAway(TimeSpan time)
    {
        if (time < TimeSpan::Zero())
            throw InvalidOperationException("Time runs forwards: MoveTheClock sets the device's clock back");
        Options().now += time;
        Options().machine.sinceBoot += time;
    }

    /// Sets the device's clock on or back between two launches.
    void MoveTheClock(TimeSpan distance) { Options().now += distance; }

    /// The next launch comes after a restart of the machine, a minute after the machine started again.
    void RestartTheMachine() { Options().machine = Options().machine.Restarted(); }
};

}
