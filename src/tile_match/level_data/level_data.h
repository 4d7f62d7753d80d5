#pragma once

#include "metagame/level/level_runtime_information.h"
#include "tile_match/level_data/distribution_2d.h"
#include "tile_match/level_data/level_interface.h"

namespace Tumbletile
{

/// A level of the pile: its time, its difficulty and the two sets of tiles it may be played with.
struct LevelData : ILevel
{
    std::string name;
    /// Counted from 1.
    int levelNumber = 0;
    int totalNumberOfItems = 0;
    int durationInSeconds = 0;
    LevelBadge badge = LevelBadge::NONE;
    int difficultyTier = 0;
    Distribution2D normalDistribution;
    Distribution2D easyDistribution;

    const std::string& LevelName() const override { return name; }
    int Tier(int maximumTier) const override;
    int GlobalLevelIndex() const override { return levelNumber - 1; }
    int GetHashCode() const override;

    /// A level of tier n is played n times with its normal distribution, then with the easy one; tier 0 never eases.
    bool IsEasedOn(int attemptNumber, int maximumTier) const;

    /// Throws `InvalidDataException`, saying why, when the game could not show the level or nobody could win it.
    void EnsurePlayable() const;

    void LogNumberOfNormalTargets() const;

    void Fields(JsonFields& field);
};

}
