/*
 * Holds the rules that make a pile level playable, and decides when a player gets its easy
 * distribution. `EnsurePlayable` checks the level's own numbers and then each distribution that
 * can be used, and the first broken rule ends the check with an exception that names it.
 */
#include "tile_match/level_data/level_data.h"

#include "foundation/logging/debug.h"
#include "runtime/hash.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/tiles_scriptables_database.h"

#include <set>

namespace Tumbletile
{

namespace
{

constexpr int MostTilesInPile = 1000;

// The problem is formatted only when the check fails: every level is checked at each start.
template <class... Args>
void Require(bool condition, std::string_view problem, const Args&... arguments)
{
    if (!condition)
        throw InvalidDataException(Format(problem, arguments...));
}

// Adds the amounts to `tilesSoFar`, which the caller carries from one list to the next, so that
// the limit holds for the whole pile.
void CheckTargets(const std::vector<TargetInfo>& targets, int leastAmount, int& tilesSoFar)
{
    const auto catalogue = TilesScriptablesDatabase::Get();
    for (const auto& [kind, amount] : targets)
    {
        Require(catalogue->IsNormalKind(kind), "there is no tile kind {0}", kind);
        Require(amount >= leastAmount, "kind {0} has the amount {1}", kind, amount);
        // Comparing with the room that is left avoids an overflow in the sum. After 600 tiles an
        // amount of 500 fails, because only 400 more fit.
        Require(amount <= MostTilesInPile - tilesSoFar, "a pile holds at most {0} tiles", MostTilesInPile);
        tilesSoFar += amount;
    }
}

void CheckDistribution(const Distribution2D& distribution)
{
    int tiles = 0;
    // A goal needs at least one tile, while another kind may be listed with 0.
    CheckTargets(distribution.goalTargets, 1, tiles);
    CheckTargets(distribution.normalTargets, 0, tiles);

    // A set, because a kind that is listed twice as a goal counts once towards the limit.
    std::set<int> goalKinds;
    for (const TargetInfo& goal : distribution.goalTargets)
        goalKinds.insert(goal.targetId);
    Require(!goalKinds.empty(), "it has no goal");
    Require(std::ssize(goalKinds) <= Constants::MaxGoalKinds, "it has {0} goal kinds, and the HUD holds {1}",
            goalKinds.size(), Constants::MaxGoalKinds);
}

}

int LevelData::Tier(int maximumTier) const
{
    return std::min(difficultyTier, maximumTier);
}

int LevelData::GetHashCode() const
{
    // Depends on the name alone, so renaming a level changes its stored code. The cast can make it
    // negative.
    return static_cast<int>(Hash::Crc32(name));
}

bool LevelData::IsEasedOn(int attemptNumber, int maximumTier) const
{
    const int tier = Tier(maximumTier);
    // With tier 2, attempts 1 and 2 are normal and attempt 3 is eased. A `maximumTier` of 1 eases
    // attempt 2 already, and one of 0 turns easing off.
    return tier != 0 && attemptNumber > tier;
}

void LevelData::EnsurePlayable() const
{
    Require(levelNumber >= 1, "it has no number");
    Require(durationInSeconds > 0, "it has no time");
    CheckDistribution(normalDistribution);
    // A level of tier 0 is never played with its easy distribution, which may therefore be blank.
    if (difficultyTier != 0)
        CheckDistribution(easyDistribution);
}

void LevelData::LogNumberOfNormalTargets() const
{
    Debug::LogFormat("Normal Distribution Targets {0}", TotalAmount(normalDistribution.normalTargets));
    Debug::LogFormat("Easy Distribution Targets {0}", TotalAmount(easyDistribution.normalTargets));
}

void LevelData::Fields(JsonFields& field)
{
    field.Required("name", name);
    field.Required("levelNumber", levelNumber);
    field("totalNumberOfItems", totalNumberOfItems);
    field.Required("durationInSeconds", durationInSeconds);
    field("badge", badge, JsonEnumName<LevelBadge>{});
    field("difficultyTier", difficultyTier);
    field.Required("normalDistribution", normalDistribution);
    field.Required("easyDistribution", easyDistribution);
}

}
