/*
 * Turns a level number into one JSON level with goals, filler, a clock and an easier variant.
 * MakeLevel takes the tier from the rhythm and the size from the curve, then shuffles the kinds
 * and cuts that list into goals first and filler after, so no kind is in both. Share deals whole
 * triples to each part, and the tile total and the clock are counted from what was dealt. The
 * shuffle is seeded by the level number alone.
 */
#include "level_maker.h"

#include "curve.h"
#include "runtime/format.h"
#include "runtime/random.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

namespace Tumbletile
{

namespace
{

constexpr int TilesPerMatch = 3;
constexpr int ClockStepSeconds = 10;

struct Size
{
    int triples;
    int goalTriples;
    int kinds;
    int goalKinds;
};

struct Stack
{
    int kind;
    int triples;
};

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}

bool Teaches(int levelNumber)
{
    return levelNumber <= Curve::LastTeachingLevel;
}

// Level 20 falls in the rhythm that starts at 11, so index 9 of its string gives '4'. The number
// must be 1 or more, or std::prev would step before the first rhythm.
int TierOf(int levelNumber)
{
    const auto& rhythm =
        *std::prev(std::ranges::upper_bound(Curve::Rhythms, levelNumber, {}, &Curve::Rhythm::firstLevel));
    return rhythm.tiers[(levelNumber - rhythm.firstLevel) % rhythm.tiers.size()] - '0';
}

// Level 4 is a third of the way from milestone 3 (27 tiles) to 6 (42), which gives 32. From the
// last milestone on, its values stay.
float OnCurve(int levelNumber, float Curve::Milestone::* value)
{
    const auto next = std::ranges::upper_bound(Curve::Milestones, levelNumber, {}, &Curve::Milestone::level);
    const auto& last = *std::prev(next);
    if (next == Curve::Milestones.end())
        return last.*value;
    const float way = static_cast<float>(levelNumber - last.level) / static_cast<float>(next->level - last.level);
    return std::lerp(last.*value, (*next).*value, way);
}

// Level 20 on tier 4 has 72 × 1.12 / 3 = 26.88 triples, so 27, with 13 for goals, and 10 kinds.
// The goal kinds take no tier factor, so a harder tier adds filler kinds only.
Size SizeOf(int levelNumber, const Curve::Tier& tier)
{
    using Curve::Milestone;
    const bool teaches = Teaches(levelNumber);
    const float triples = OnCurve(levelNumber, &Milestone::tiles) * (teaches ? 1 : tier.tilesFactor) / TilesPerMatch;
    return {
        .triples = Round(triples),
        .goalTriples = Round(triples * OnCurve(levelNumber, &Milestone::goalShare)),
        .kinds = Round(OnCurve(levelNumber, &Milestone::kinds) * (teaches ? 1 : tier.kindsFactor)),
        .goalKinds = Round(OnCurve(levelNumber, &Milestone::goalKinds)),
    };
}

/// Each kind gets at least one triple, and the first ones get what is left over.
std::vector<Stack> Share(int triples, std::span<const int> kinds)
{
    std::vector<Stack> stacks;
    for (const int kind : kinds)
        stacks.push_back({kind, 1});
    // The count starts at the triples already given, so 13 over three kinds end as 5, 4 and 4.
    // Without kinds nothing is dealt, and the modulo never sees a zero.
    for (std::size_t dealt = stacks.size(); std::cmp_less(dealt, triples) && !stacks.empty(); ++dealt)
        ++stacks[dealt % stacks.size()].triples;
    return stacks;
}

int TileCount(std::span<const Stack> stacks)
{
    int tiles = 0;
    for (const Stack& stack : stacks)
        tiles += stack.triples * TilesPerMatch;
    return tiles;
}

Json Targets(std::span<const Stack> stacks)
{
    Json targets = Json::Array();
    for (const Stack& stack : stacks)
    {
        Json target = Json::Object();
        target.Set("targetId", stack.kind);
        target.Set("targetAmount", stack.triples * TilesPerMatch);
        targets.Add(std::move(target));
    }
    return targets;
}

Json Distribution(std::span<const Stack> goals, std::span<const Stack> filler, int assist)
{
    Json distribution = Json::Object();
    distribution.Set("goalTargets", Targets(goals));
    distribution.Set("normalTargets", Targets(filler));
    distribution.Set("assist", assist);
    return distribution;
}

int SecondsFor(int levelNumber, int tiles, const Curve::Tier& tier)
{
    const float secondsPerTile = Teaches(levelNumber) ? Curve::TeachingSecondsPerTile : tier.secondsPerTile;
    const float seconds = static_cast<float>(tiles) * secondsPerTile + Curve::SpareSeconds;
    // Rounds up to a full step: 81 tiles on tier 4 need 153.65 seconds and get 160.
    return static_cast<int>(std::ceil(seconds / ClockStepSeconds)) * ClockStepSeconds;
}

/// All kinds, in an order of the level's own. The first level shows the first three.
std::vector<int> KindsFor(int levelNumber)
{
    std::vector<int> kinds(Curve::TileKindCount);
    std::iota(kinds.begin(), kinds.end(), 1);
    // Neighbouring seeds begin with similar numbers.
    constexpr int SeedSpacing = 7919;
    if (levelNumber > 1)
        Random(levelNumber * SeedSpacing).ShuffleItems(kinds);
    return kinds;
}

}

Json MakeLevel(int levelNumber)
{
    const int tierNumber = TierOf(levelNumber);
    const Curve::Tier& tier = Curve::Tiers.at(tierNumber);
    const Size size = SizeOf(levelNumber, tier);

    const std::vector<int> kinds = KindsFor(levelNumber);
    const auto goals = Share(size.goalTriples, std::span(kinds).first(size.goalKinds));
    const auto filler =
        Share(size.triples - size.goalTriples, std::span(kinds).subspan(size.goalKinds, size.kinds - size.goalKinds));
    const auto easyFiller = std::span(filler).first(Round(static_cast<float>(filler.size()) * Curve::EasyFillerShare));
    // Counted from the stacks and not from `size.triples`, because Share gives every kind a triple
    // even if there are fewer triples than kinds.
    const int tiles = TileCount(goals) + TileCount(filler);

    Json level = Json::Object();
    level.Set("name", Format("Level {0}", levelNumber));
    level.Set("levelNumber", levelNumber);
    level.Set("totalNumberOfItems", tiles);
    level.Set("durationInSeconds", SecondsFor(levelNumber, tiles, tier));
    level.Set("badge", std::string(tier.badge));
    level.Set("difficultyTier", tierNumber);
    level.Set("normalDistribution", Distribution(goals, filler, 0));
    level.Set("easyDistribution", Distribution(goals, easyFiller, Curve::EasyAssist));
    return level;
}

}
