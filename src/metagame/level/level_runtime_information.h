#pragma once

#include "runtime/enum_names.h"
#include "runtime/ref.h"

#include <string>

namespace Tumbletile
{

class ILevelTheme;

/// The difficulty that is announced to the player.
enum class LevelBadge
{
    NONE,
    HARD,
    EXTRA_HARD,
};
TUMBLETILE_ENUM_NAMES(LevelBadge, NONE, HARD, EXTRA_HARD);

/// What the game's level catalogue knows about one level number.
struct LevelRuntimeInformation
{
    /// The index of the level record that is played, counted from 0.
    int indexInProgression = 0;
    /// The level number lies past the built-in levels.
    bool isEndless = false;
    std::string hashcode = {};
    LevelBadge levelBadge = LevelBadge::NONE;
    int levelDifficultyTier = 0;
    /// In seconds, before any adjustment.
    int defaultLevelTimeDuration = 0;
    Ref<ILevelTheme> levelTheme = {};

    std::string ToString() const;
};

}
