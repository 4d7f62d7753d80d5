#pragma once

#include "analytics/api/parameter.h"

#include <array>

namespace Tumbletile
{

class LevelRuntimeData;

/// The start and end of a level.
namespace Analytics
{

/// What only a game with lives and boosters reports. Without it the events take their short form.
struct LivesAndBoosters
{
    int currentLives;
    int booster1Used;
    int booster1Remaining;
    int booster2Used;
    int booster2Remaining;
};

struct LevelStart
{
    int attemptNumber;
    /// The winning streak.
    int crownCrush;
    std::optional<LivesAndBoosters> livesAndBoosters;
    Parameters extraParameters;
};

struct LevelEnd
{
    int attemptNumber;
    std::string endReason;
    int coinsRemaining;
    /// The three power-ups, then the freeze.
    std::array<int, 4> powerUpsRemaining;
    std::optional<LivesAndBoosters> livesAndBoosters;
    Parameters extraParameters;
};

void SendLevelStartEvent(const LevelRuntimeData& level, const LevelStart& start);
void SendLevelEndEvent(const LevelRuntimeData& level, const LevelEnd& end);

}
}
