/*
 * Follows the results of simulated attempts from raw statistics to a stored record. SeedStatistics
 * condenses a seed's attempts into one SeedData, TargetSeedsLevelData files that under a
 * success-rate bound, and LevelSeedData keeps it by number of kinds for JSON output and for later
 * searches. The tests feed small hand-made numbers into each stage, so an expected text or seed
 * can be worked out on paper. ParseGroupInfo has to run before the groups appear in the JSON.
 */
#include "runtime/culture.h"
#include "runtime/json.h"
#include "support/engine_test.h"
#include "tools/board_fixture.h"
#include "tools/solver/seed_statistics.h"
#include "tools/tester/target_seeds_level_data.h"

namespace Tumbletile::Tester
{

namespace
{

// Upper bounds of the groups, in ascending order and inclusive. GroupString numbers them from 1,
// and the groups array in the JSON has one slot for each, in this order.
const std::vector<int> Groups = {0, 10, 30, 50, 70, 90, 97, 100};

TargetSeedsLevelData Record(std::vector<int> groups = Groups)
{
    return TargetSeedsLevelData(std::make_shared<LevelBlueprint>(TestLevelBlueprint()), 12, std::move(groups), "J");
}

// Only the values that filing and searching look at are set; the other fields keep their defaults.
SeedData Seed(int seed, int successRate, float clearanceOnLosses = 50)
{
    return {.Seed = seed, .SuccessRate = successRate, .ClearanceOnLosses = clearanceOnLosses};
}

}

TEST(SeedRecords, SeedsAreFiledUnderTheFirstBoundThatHoldsTheirSuccessRate)
{
    TargetSeedsLevelData record = Record();
    // Pairs of success rate and expected bound. A rate equal to a bound stays there, and one above
    // it moves on: 10 goes to 10, 11 to 30.
    const std::pair<int, int> filings[] = {{0, 0}, {10, 10}, {11, 30}, {97, 97}, {98, 100}, {100, 100}};
    for (const auto& [rate, bound] : filings)
    {
        // The rate doubles as the seed number, so the entry found at the back of a group tells
        // which rate was filed there.
        record.AddSeed(4, Seed(rate, rate));
        EXPECT_EQ(record.groupsFound.at(bound).back().seedId, rate) << rate;
    }
    EXPECT_TRUE(record.HasFallBackSeed());
    EXPECT_FALSE(record.HasAllGroups());
    // Rates 98 and 100 share the eighth group, which is listed once; the bounds 50, 70 and 90 got
    // nothing, so 4, 5 and 6 are absent.
    EXPECT_EQ(record.GroupString(), "1 2 3 7 8 ");

    // A rate of 60 lies above the highest bound, 50, so the seed enters no group and does not
    // count as a fallback either.
    TargetSeedsLevelData low = Record({0, 50});
    low.AddSeed(4, Seed(1, 60));
    EXPECT_TRUE(low.groupsFound.at(0).empty() && low.groupsFound.at(50).empty());
    EXPECT_FALSE(low.HasFallBackSeed());
    EXPECT_EQ(low.GroupString(), "");
    // A bound given twice is refused at construction.
    EXPECT_THROW(Record({0, 50, 50}), ArgumentException);
}

TEST(SeedRecords, TheRecordIsWrittenAsOneLineWithTheGroupsAsTexts)
{
    TargetSeedsLevelData record = Record();
    record.levelSeedData = LevelSeedData(8, 12, 3);
    // Until ParseGroupInfo has run, groups is a JSON null and not an empty array.
    EXPECT_EQ(record.levelSeedData.ToJson()["groups"], Json(nullptr));
    // Rate 99 is above 97, so it belongs to the last bound, 100. Its group text is the seed, a
    // slash and the number of kinds: "0/8".
    record.AddSeed(8, {.Seed = 0,
                       .SuccessRate = 99,
                       .ClearanceOnLosses = 60,
                       .TilesLeftOnLosses = 4.5f,
                       .ClearanceTotal = 99.6f,
                       .TilesLeftTotal = 0.045f,
                       .uniquePaths = 4990,
                       .repeatedPaths = 10,
                       .mostRepeatedPath = 3});
    record.ParseGroupInfo();
    EXPECT_EQ(record.levelSeedData.ToJson().ToString(),
              R"({"displayLevelIndex":12,"defaultUniqueTiles":8,"currentBaseSeed":3,)"
              R"("groups":[null,null,null,null,null,null,null,"0/8"],"seedData":{"8":[{"Seed":0,"SuccessRate":99,)"
              R"("ClearanceOnLosses":60.0,"TilesLeftOnLosses":4.5,"ClearanceTotal":99.6,"TilesLeftTotal":0.045,)"
              R"("uniquePaths":4990,"repeatedPaths":10,"mostRepeatedPath":3}]}})");

    TargetSeedsLevelData two = Record();
    // Rates 20 and 25 both fall between 10 and 30, so the two seeds share the slot at index 2,
    // joined in the order they were added, although their numbers of kinds differ.
    two.AddSeed(7, Seed(17, 20));
    two.AddSeed(8, Seed(40, 25));
    two.ParseGroupInfo();
    EXPECT_EQ(two.levelSeedData.groups->at(2), "17/7 , 40/8");
    EXPECT_FALSE(two.levelSeedData.groups->at(0).has_value());
}

TEST(SeedRecords, TheSeedSearchPrefersMoreKindsAtTheSameDistance)
{
    // The search starts from 6 kinds. The only seed with 6 has a rate of 90, outside the wanted
    // range, so the choice falls to 5 or 7 kinds, both one step away.
    LevelSeedData data(6, 1, 0);
    data.AddSeed(5, Seed(1, 40, 70));
    data.AddSeed(7, Seed(2, 40, 70));
    data.AddSeed(6, Seed(3, 90, 70));
    // The arguments are the success range, the least clearance on losses, the greatest distance
    // from the default number of kinds, and the constraint on the offset.
    EXPECT_EQ(data.GetSeedBasedOnPercentage({30, 50}, 60, 2, 0), SeedInformation(7, 2));
    // All three seeds have a clearance of 70, so asking for 80 leaves none.
    EXPECT_EQ(data.GetSeedBasedOnPercentage({30, 50}, 80, 2, 0), std::nullopt);
    // A constraint admits only the offsets upwards from itself.
    EXPECT_EQ(data.GetSeedBasedOnPercentage({30, 50}, 60, 2, 1), SeedInformation(7, 2));
    // With a constraint of 2 the offset +1 is no longer admitted, and no seed with 8 kinds exists.
    EXPECT_EQ(data.GetSeedBasedOnPercentage({30, 50}, 60, 2, 2), std::nullopt);
    LevelSeedData fewer(6, 1, 0);
    // Four kinds is an offset of -2: within reach at distance 2, out of reach at distance 1, and
    // shut out by a constraint of 1 whatever the distance.
    fewer.AddSeed(4, Seed(4, 40, 70));
    EXPECT_EQ(fewer.GetSeedBasedOnPercentage({30, 50}, 60, 2, 0), SeedInformation(4, 4));
    EXPECT_EQ(fewer.GetSeedBasedOnPercentage({30, 50}, 60, 1, 0), std::nullopt);
    EXPECT_EQ(fewer.GetSeedBasedOnPercentage({30, 50}, 60, 2, 1), std::nullopt);
    EXPECT_EQ(data.GetMaxSuccessRate(60), 90);
    // No seed has a clearance of 95, and the answer is then 0, not an error.
    EXPECT_EQ(data.GetMinSuccessRate(95), 0);

    // The lower bound itself is outside the range, as the 10 in {10, 30} shows, except that a rate
    // of 0 fits the range starting at 0. The upper bound is inside. Neighbouring ranges therefore
    // do not both claim a rate.
    EXPECT_TRUE(Seed(0, 0).FulfillsTargetCriteria({0, 10}, 0));
    EXPECT_FALSE(Seed(0, 10).FulfillsTargetCriteria({10, 30}, 0));
    EXPECT_TRUE(Seed(0, 30).FulfillsTargetCriteria({10, 30}, 0));
}

TEST(SeedRecords, ACsvLineUsesAPointWhateverTheCulture)
{
    const SeedData seed = {.Seed = 5,
                           .SuccessRate = 80,
                           .ClearanceOnLosses = 60,
                           .TilesLeftOnLosses = 7,
                           .ClearanceTotal = 91.5f,
                           .TilesLeftTotal = 3,
                           .uniquePaths = 12,
                           .repeatedPaths = 4,
                           .mostRepeatedPath = 3};
    // Spanish writes 91.5 with a decimal comma, which would split the value into two columns. The
    // columns also put the totals before the values on losses, unlike the order of the fields.
    Culture::SetCurrent("es-ES");
    EXPECT_EQ(seed.ToCsvLine(), "5,80,91.5,3,60,7,12,4,3");
    // The current culture outlives the test, so it is set back for those that follow.
    Culture::SetCurrent("en-US");
}

TEST(SeedRecords, ABlueprintKeepsItsKindsAdjustmentAndRefusesDoubleTargets)
{
    LevelBlueprint blueprint = TestLevelBlueprint();
    EXPECT_EQ(blueprint.levelGlobalIndex, 1);
    EXPECT_EQ(blueprint.levelTotalTiles, 18);
    EXPECT_EQ(blueprint.tilesMap.size(), 18u);
    EXPECT_EQ(blueprint.levelHash.size(), 64u);
    // The test level has 4 kinds: an adjustment of 1 gives 5, and forcing 0 leads back to 4.
    blueprint.AdjustUniqueTiles(1);
    EXPECT_EQ(blueprint.CurrentUniqueTiles(), 5);
    blueprint.ForceUniqueTiles(0);
    EXPECT_EQ(blueprint.CurrentUniqueTiles(), 4);

    Level twice = TestLevel();
    // Adds a second target entry for asset 1; the blueprint's constructor rejects the level.
    twice.tileSettings.targetTiles.push_back({.tileAssetId = 1, .count = 3});
    EXPECT_THROW(LevelBlueprint(twice, 0), ArgumentException);
}

TEST(SeedStatistics, RatesRoundDownAndASeedWithoutLossesClearsAll)
{
    SeedStatistics statistics;
    // 4999 of 5000 is 99.98 percent. Rounding down keeps 100 for seeds that won every attempt.
    statistics.successes = 4999;
    statistics.percentagesOfClearanceTotal = {100};
    statistics.tilesLeftTotal = {0};
    statistics.PathsTaken = {{"1,", 5000}};
    const SeedData data = statistics.CompileSeedData(3, 5000, 18);
    EXPECT_EQ(data.SuccessRate, 99);
    // The lists on losses are still empty here, which yields full clearance and no tiles left
    // instead of a division by zero.
    EXPECT_EQ(data.ClearanceOnLosses, 100);
    EXPECT_EQ(data.TilesLeftOnLosses, 0);
    EXPECT_EQ(data.mostRepeatedPath, 5000);
    // One distinct path was taken 5000 times, so every attempt but the first is a repetition.
    EXPECT_EQ(data.repeatedPaths, 4999);

    statistics.successes = 1;
    statistics.percentagesOfClearanceOnLosses = {50, 70};
    statistics.tilesLeftOnLosses = {9, 5};
    // One win in three is 33.3, cut to 33. The values on losses are plain means: (50 + 70) / 2 =
    // 60 and (9 + 5) / 2 = 7.
    EXPECT_EQ(statistics.CompileSeedData(0, 3, 18).SuccessRate, 33);
    EXPECT_EQ(statistics.CompileSeedData(0, 3, 18).ClearanceOnLosses, 60);
    EXPECT_EQ(statistics.CompileSeedData(0, 3, 18).TilesLeftOnLosses, 7);
    EXPECT_THROW(statistics.CompileSeedData(0, 0, 18), InvalidOperationException);
    // Statistics that recorded nothing are refused too, even with a valid number of attempts.
    EXPECT_THROW(SeedStatistics().CompileSeedData(0, 3, 18), InvalidOperationException);
}

TEST(SeedStatistics, ASeedKeepsTheFirstWonAttemptForAReplay)
{
    const auto board = SolverBoard::Blueprint::From(TestLevelBlueprint());
    // With writePlayValidator the outcome carries a replay in place of statistics. The 200
    // attempts must include at least one win for the replay to exist.
    const SeedOutcome outcome = PlaySeed(board, 0, {.attemptsPerSeed = 200, .writePlayValidator = true}, {});
    ASSERT_TRUE(outcome.replay.has_value());
    EXPECT_FALSE(outcome.data.has_value());

    const SeedOutcome stats = PlaySeed(board, 0, {.attemptsPerSeed = 50}, {});
    ASSERT_TRUE(stats.data.has_value());
    EXPECT_GE(stats.data->uniquePaths, 1);
    // Each attempt counts once, either as a new path or as a repeated one.
    EXPECT_EQ(stats.data->uniquePaths + stats.data->repeatedPaths, 50);

    // The callback asks whether to stop; answering yes from the start marks the outcome as
    // canceled.
    const SeedOutcome stopped = PlaySeed(board, 0, {.attemptsPerSeed = 50}, [] { return true; });
    EXPECT_TRUE(stopped.canceled);
}

}

namespace Tumbletile::Tester
{

TEST(SeedRecords, ADistributionGivesItsTargetSeedForTheFirstTries)
{
    const LevelSeedDistribution distribution = {.tries = 2, .baseSeed = {8, 3}, .targetSeed = {7, 11}};
    // Try 1 is below tries = 2 and gets the target seed; try 2 gets the base seed. A
    // SeedInformation holds the number of kinds first, then the seed.
    EXPECT_EQ(distribution.GetLevelSeedAndUniqueTiles(1), SeedInformation(7, 11));
    EXPECT_EQ(distribution.GetLevelSeedAndUniqueTiles(2), SeedInformation(8, 3));
    // Without a target seed the base seed serves even though the try is below the limit.
    EXPECT_EQ((LevelSeedDistribution{.tries = 5, .baseSeed = {8, 3}}).GetLevelSeedAndUniqueTiles(0),
              SeedInformation(8, 3));

    LevelSeedData data(8, 1, 0);
    data.AddSeed(8, {});
    data.AddSeed(8, {});
    // Emptying the counts shows that the update rebuilds them from the stored seeds.
    data.SeedDataItemsCount = {};
    data.UpdateSeedDataItemsCount();
    EXPECT_EQ(data.SeedDataItemsCount.at(8), 2);
}

}
