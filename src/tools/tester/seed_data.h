#pragma once

#include <string>
#include <unordered_map>

namespace Tumbletile::Tester
{

/// What the solver learnt of one seed at one number of tile kinds.
struct SeedData
{
    /// A play path, the tiles of one attempt in play order, to the attempts that took it.
    using Paths = std::unordered_map<std::string, int>;

    int Seed = 0;
    /// Percent of the attempts won, 0 to 100.
    int SuccessRate = 0;
    /// Percent of the board cleared in the lost attempts.
    float ClearanceOnLosses = 0;
    float TilesLeftOnLosses = 0;
    float ClearanceTotal = 0;
    float TilesLeftTotal = 0;
    int uniquePaths = 0;
    int repeatedPaths = 0;
    int mostRepeatedPath = 0;

    /// `(low, high)` in percent of success. A low of 0 takes in 0 itself.
    bool FulfillsTargetCriteria(std::pair<int, int> clearanceRangePerc, int targetClearanceOnLoss) const;
    /// Throws for no paths at all.
    void CompilePathTakenData(const Paths& pathsTaken);
    /// Seed, success, the totals, the losses and the paths, with a point for decimals whatever the culture.
    std::string ToCsvLine() const;
};

}
