/*
 * Scales the filler of a pile and leaves its goal tiles out of it.
 * AdjustNormalTargetsCountBasedOnSkill multiplies the filler total, turns it into whole triples,
 * and walks from the old total towards the new one by giving or taking three tiles of a random
 * kind at a time. It works on a copy, so the distribution itself keeps its amounts.
 */
#include "tile_match/level_data/distribution_2d.h"

#include "runtime/json_record.h"
#include "runtime/random.h"
#include "runtime/rounding.h"
#include "tile_match/level_data/constants.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

using Constants::TilesPerMatch;

/// The multipliers come from remote values; no screen holds more filler than this.
constexpr float MostFiller = 900;

// Takes off a triple when the whole part leaves a remainder of 2: 11 rounds to 4 triples, 12
// tiles, and comes back as 9. 10 gives 9 at once.
int ToWholeTriples(float amount)
{
    const int rounded = TruncateToInt(RoundHalfToEven(amount / TilesPerMatch)) * TilesPerMatch;
    return TruncateToInt(amount) % TilesPerMatch == 2 ? rounded - TilesPerMatch : rounded;
}

}

void TargetInfo::Fields(JsonFields& field)
{
    field.Required("targetId", targetId);
    field.Required("targetAmount", targetAmount);
}

int TotalAmount(std::span<const TargetInfo> targets)
{
    int total = 0;
    for (const TargetInfo& target : targets)
        total += target.targetAmount;
    return total;
}

std::vector<TargetInfo> Distribution2D::AdjustNormalTargetsCountBasedOnSkill(bool skillCalculated,
                                                                             float skillMultiplier,
                                                                             float safeGuardMultiplier,
                                                                             float difficultyMultiplier) const
{
    const float skill = skillCalculated ? skillMultiplier : 1;
    // Multipliers this close to 1 return the filler as it is, without rounding it to triples.
    if (std::abs(skill - 1) < 0.01f && std::abs(safeGuardMultiplier - 1) < 0.001f &&
        std::abs(difficultyMultiplier - 1) < 0.001f)
        return normalTargets;

    auto targets = normalTargets;
    const int count = TotalAmount(targets);
    const float scaled = skill * static_cast<float>(count) * safeGuardMultiplier * difficultyMultiplier;
    const int wanted = ToWholeTriples(std::clamp(scaled, 0.0f, MostFiller));
    const int step = wanted > count ? TilesPerMatch : -TilesPerMatch;
    // A total of 30 at a skill of 1.5 wants 45, so five steps add 3 tiles each.
    for (int changed = 0; changed < std::abs(wanted - count); changed += TilesPerMatch)
        GetRandomNonTargetWithNonZeroAmountAndAlterAmount(targets, step);
    return targets;
}

void Distribution2D::GetRandomNonTargetWithNonZeroAmountAndAlterAmount(std::vector<TargetInfo>& targets, int amount)
{
    if (targets.empty())
        return;
    const auto target = targets.begin() + Random::Range(0, static_cast<int>(targets.size()));
    target->targetAmount += amount;
    // A kind that is used up leaves the list, so later steps do not draw it again.
    if (target->targetAmount < 1)
        targets.erase(target);
}

void Distribution2D::Fields(JsonFields& field)
{
    field.Required("goalTargets", goalTargets);
    field("normalTargets", normalTargets);
    field("assist", assist);
}

}
