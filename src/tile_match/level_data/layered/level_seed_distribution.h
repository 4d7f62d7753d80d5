#pragma once

namespace Tumbletile
{

class JsonFields;

/// What fixes the deal of a layered level.
struct SeedInformation
{
    int uniqueTiles = -1;
    int seedId = -1;

    bool IsValid() const { return seedId > -2 && uniqueTiles >= 0; }

    void Fields(JsonFields& field);
    bool operator==(const SeedInformation&) const = default;
};

enum class DistributionType
{
    normal,
    overriding,
    fallback,
};

/// A layered level's seed, and the easier one for a player who keeps failing.
struct LevelSeedDistribution
{
    SeedInformation baseSeed = {};
    SeedInformation fallBackSeed = {};
    /// The last choice made.
    DistributionType type = DistributionType::normal;

    /// `attemptNumber` is 0 when the player has made no attempt.
    bool CurrentAttemptIsOverLevelAttemptsAndFallbackSeedIsValid(int levelAttempts, int attemptNumber) const;
    SeedInformation GetLevelSeedAndUniqueTiles(int levelTries, int attemptNumber);

    void Fields(JsonFields& field);
};

}
