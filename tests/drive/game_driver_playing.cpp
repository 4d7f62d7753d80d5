#include "drive/game_driver.h"
#include "drive/sight.h"
#include "drive/way_through.h"
#include "engine/scene/time.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"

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

bool IsLevelLost()
{
    const auto hub = DataManager::Get();
    if (!hub || !hub->CurrentLevelRuntimeData() || hub->CurrentLevelRuntimeData()->levelWon)
        return false;
    const GameFlowState state = hub->GetGameFlowState();
    return state == GameFlowState::LevelLost || state == GameFlowState::LevelVisualyCompleted;
}

}

void GameDriver::PlayUntil(const std::function<bool()>& condition, const std::string& what, PuzzlePlayer::Aim aim)
{
    const auto fail = [&](const std::string& why) {
        throw StepFailed("gave up on " + what + ": " + why + "\n" + Sight::DescribeScreen());
    };
    double lastMove = Time::Unscaled();
    while (!condition())
    {
        if (IsOutOfLives())
        {
            Skip(SecondsToWaitForLives);
            RunSeconds(1);
        }
        if (!WayThrough::TapFirstOf(*this, WayThrough::ToNextLevel()))
        {
            if (PuzzlePlayer::MakeMove(*this, aim))
                lastMove = Time::Unscaled();
            else
                RunFrames(FramesPerGlance);
        }

        if (Time::Unscaled() - lastMove > 2 * Patience)
            fail("no tile has come within reach for a long time");
        if (DataManager::Get() && DataManager::Get()->GetLevelAttemptData().AttemptNumber() > MaxAttemptsPerLevel)
            fail("the level has been lost too often");
    }
}

void GameDriver::Play(int levels)
{
    PlayUntil([] { return static_cast<bool>(DataManager::Get()); }, "starting the game");
    const int goal = DataManager::Get()->GlobalLevelIndex() + levels;
    PlayUntil([goal] { return DataManager::Get()->GlobalLevelIndex() >= goal; },
              "reaching level " + std::to_string(goal));
}

void GameDriver::Lose()
{
    PlayUntil([] { return !IsLevelLost(); }, "leaving the lost level");
    PlayUntil(IsLevelLost, "filling the bar", PuzzlePlayer::Aim::FillTheBar);
}

}
