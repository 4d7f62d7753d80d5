/*
 * Plays the game through its own screens. `Proceed` is the loop behind `PlayUntil`, `GoHome`,
 * `Play` and `Lose`: until a condition holds, it taps a button that leads onwards, or else makes a
 * move, or else lets a few frames pass. It gives up when no move comes for long or the level is
 * lost too often. Its callers choose the condition, the buttons and the aim.
 */
#include "drive/game_driver.h"
#include "drive/sight.h"
#include "drive/way_through.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/page_snapper.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "scenes/home/home_screen_panel.h"

namespace Tumbletile
{

namespace
{

constexpr int FramesPerGlance = 10;
constexpr int MaxAttemptsPerLevel = 30;
constexpr double SecondsToWaitForLives = 3600;

bool IsOutOfLives()
{
    const auto hub = DataManager::Get();
    return hub && hub->GetGameFlowState() != GameFlowState::None && !hub->LevelIsActive() && hub->LivesCount() == 0 &&
           !hub->HasUnlimitedLives();
}

bool IsAtHome()
{
    const auto home = World::Find<HomeScreenPanel>();
    if (!home || !home->IsIdle() || home->Owner()->GetInChildren<Ui::PageSnapper>()->IsMoving())
        return false;
    return Sight::TapPoint("PlayButton") && Sight::TapPoint("SettingsButton");
}

bool IsLevelLost()
{
    const auto hub = DataManager::Get();
    // A won level is ruled out here, so `LevelVisualyCompleted` below can count as lost.
    if (!hub || !hub->CurrentLevelRuntimeData() || hub->CurrentLevelRuntimeData()->levelWon)
        return false;
    const GameFlowState state = hub->GetGameFlowState();
    return state == GameFlowState::LevelLost || state == GameFlowState::LevelVisualyCompleted;
}

}

void GameDriver::PlayUntil(const std::function<bool()>& condition, const std::string& what, PuzzlePlayer::Aim aim)
{
    const auto tapOnwards = [this] {
        if (IsOutOfLives())
        {
            // `Pass` runs no frames, so the second after it lets the game take notice of the hour
            // gone by.
            Pass(SecondsToWaitForLives);
            RunSeconds(1);
        }
        return WayThrough::TapFirstOf(*this, WayThrough::ToNextLevel());
    };
    Proceed(condition, what, tapOnwards, aim);
}

void GameDriver::GoHome()
{
    const auto tapHomewards = [this] { return WayThrough::TapFirstOf(*this, WayThrough::ToHome()); };
    Proceed(IsAtHome, "reaching the home screen", tapHomewards, PuzzlePlayer::Aim::Win);
}

void GameDriver::StartRenovation()
{
    Tap("RenovateButton");
    Tap("RenovateStart");
    Until("StepClaim");
    RunSeconds(0.5);
    Tap("StepClaim");
    Until("RenovateInfoOk");
    // Its points appear one by one, and it closes once they all have.
    RunSeconds(1.5);
    Tap("RenovateInfoOk");
    Gone("RenovateInfoOk");
}

void GameDriver::Proceed(const std::function<bool()>& condition, const std::string& what,
                         const std::function<bool()>& tapButton, PuzzlePlayer::Aim aim)
{
    const auto fail = [&](const std::string& why) {
        throw StepFailed("gave up on " + what + ": " + why + "\n" + Sight::DescribeScreen());
    };
    // Attempts count from the start of this step: random input before it may have lost the level many times.
    const auto attempts = [] {
        return DataManager::Get() ? DataManager::Get()->GetLevelAttemptData().AttemptNumber() : 0;
    };
    int firstAttempt = attempts();
    double lastMove = Time::Unscaled();
    while (!condition())
    {
        if (!tapButton())
        {
            if (PuzzlePlayer::MakeMove(*this, aim, _slowness))
                lastMove = Time::Unscaled();
            else
                RunFrames(FramesPerGlance);
        }

        // Tapping a button does not renew `lastMove`, so going round in circles through popups
        // also ends, after 120 game seconds without a move.
        if (Time::Unscaled() - lastMove > 2 * Patience)
            fail("no tile has come within reach for a long time");
        // A level won starts the count again.
        firstAttempt = std::min(firstAttempt, attempts() - 1);
        // The attempt under way counts as the first of 30: a step that begins at attempt 5 sets
        // `firstAttempt` to 4 and gives up at attempt 35. If a win puts the count back to 1,
        // `firstAttempt` drops to 0 and the next level gets 30 attempts of its own.
        if (attempts() - firstAttempt > MaxAttemptsPerLevel)
            fail("the level has been lost too often");
    }
}

void GameDriver::Play(int levels)
{
    // The goal is read from the `DataManager`, so that has to exist first.
    PlayUntil([] { return static_cast<bool>(DataManager::Get()); }, "starting the game");
    const int goal = DataManager::Get()->GlobalLevelIndex() + levels;
    PlayUntil([goal] { return DataManager::Get()->GlobalLevelIndex() >= goal; },
              "reaching level " + std::to_string(goal));
}

void GameDriver::Lose()
{
    // A level that is lost already would fulfil the next condition at once, without anything being
    // played.
    PlayUntil([] { return !IsLevelLost(); }, "leaving the lost level");
    PlayUntil(IsLevelLost, "filling the bar", PuzzlePlayer::Aim::FillTheBar);
}

}
