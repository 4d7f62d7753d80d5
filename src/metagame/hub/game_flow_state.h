#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Where the player is on the road through a level.
enum class GameFlowState
{
    None,
    Home,
    LevelOpened,
    LevelTimerRunning,
    LevelTimerPaused,
    LevelWon,
    LevelLost,
    Revive,
    LevelAbandoned,
    LevelVisualyCompleted,
};
TUMBLETILE_ENUM_NAMES(GameFlowState, None, Home, LevelOpened, LevelTimerRunning, LevelTimerPaused, LevelWon, LevelLost,
                      Revive, LevelAbandoned, LevelVisualyCompleted);

}
