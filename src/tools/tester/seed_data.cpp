/*
 * Judges one seed against a wanted success range, sums up the paths its attempts took, and prints
 * it as a CSV row.
 */
#include "tools/tester/seed_data.h"

#include "runtime/exception.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile::Tester
{

bool SeedData::FulfillsTargetCriteria(std::pair<int, int> clearanceRangePerc, int targetClearanceOnLoss) const
{
    const auto [low, high] = clearanceRangePerc;
    // The low end is exclusive except at 0, so neighbouring ranges share no rate: (0, 20) takes 0
    // to 20, and (20, 40) takes 21 to 40.
    const bool aboveLow = low == 0 ? SuccessRate >= 0 : SuccessRate > low;
    return aboveLow && SuccessRate <= high && ClearanceOnLosses >= static_cast<float>(targetClearanceOnLoss);
}

void SeedData::CompilePathTakenData(const Paths& pathsTaken)
{
    if (pathsTaken.empty())
        throw InvalidOperationException("A seed without attempts has no paths to compile.");
    int attempts = 0;
    int most = 0;
    for (const auto& [path, count] : pathsTaken)
    {
        attempts += count;
        most = std::max(most, count);
    }
    uniquePaths = static_cast<int>(pathsTaken.size());
    // Counts the attempts beyond the first on each path: counts of 3, 1 and 1 make 5 attempts, 3
    // unique paths and 2 repeated.
    repeatedPaths = attempts - uniquePaths;
    mostRepeatedPath = most;
}

std::string SeedData::ToCsvLine() const
{
    // Invariant on purpose: a decimal comma would split the columns.
    return Format("{0},{1},{2},{3},{4},{5},{6},{7},{8}", Seed, SuccessRate, ClearanceTotal, TilesLeftTotal,
                  ClearanceOnLosses, TilesLeftOnLosses, uniquePaths, repeatedPaths, mostRepeatedPath);
}

}
