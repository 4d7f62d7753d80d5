#pragma once

#include <span>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// How many tiles of one kind a pile holds.
struct TargetInfo
{
    int targetId = 0;
    int targetAmount = 0;

    void Fields(JsonFields& field);
    bool operator==(const TargetInfo&) const = default;
};

int TotalAmount(std::span<const TargetInfo> targets);

/// What a pile is made of.
struct Distribution2D
{
    std::vector<TargetInfo> goalTargets = {};
    /// The filler tiles.
    std::vector<TargetInfo> normalTargets = {};
    /// From 100 on, goal tiles are lifted to the top of the pile.
    int assist = 0;

    /// The filler scaled by the three multipliers, in whole triples of random kinds.
    std::vector<TargetInfo> AdjustNormalTargetsCountBasedOnSkill(bool skillCalculated, float skillMultiplier,
                                                                 float safeGuardMultiplier,
                                                                 float difficultyMultiplier) const;

    /// Removes the entry when nothing is left of it. An empty list stays as it is.
    static void GetRandomNonTargetWithNonZeroAmountAndAlterAmount(std::vector<TargetInfo>& targets, int amount);

    void Fields(JsonFields& field);
    bool operator==(const Distribution2D&) const = default;
};

}
