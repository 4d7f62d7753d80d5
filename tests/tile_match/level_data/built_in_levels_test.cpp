#include "support/engine_test.h"
#include "tile_match/gameplay/endless_system.h"
#include "tile_match/level_data/progression.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

#include <map>
#include <set>

namespace Tumbletile
{

namespace
{

class BuiltInLevels : public EngineTest
{
protected:
    const Models::Progression& progression = *Models::Progression::Get();
    const std::vector<std::shared_ptr<const LevelData>>& levels = progression.targetMatch3ProgressionLevels;
};

constexpr auto TileCount = TripleMatchGameManager::SetTotalStartingTileItemsCount;

void ExpectWholeTriplesOfDistinctKinds(const Distribution2D& distribution)
{
    std::set<int> kinds;
    for (const auto& targets : {distribution.goalTargets, distribution.normalTargets})
    {
        for (const auto& [kind, amount] : targets)
        {
            EXPECT_TRUE(amount >= 3 && amount % 3 == 0) << amount;
            EXPECT_TRUE(kinds.insert(kind).second) << kind;
        }
    }
}

TEST_F(BuiltInLevels, EachIsMadeOfTriplesAndLeavesTimeForEveryTile)
{
    ASSERT_EQ(levels.size(), 240u);
    for (const auto& level : levels)
    {
        SCOPED_TRACE(level->name);
        ExpectWholeTriplesOfDistinctKinds(level->normalDistribution);
        ExpectWholeTriplesOfDistinctKinds(level->easyDistribution);
        EXPECT_EQ(level->totalNumberOfItems, TileCount(level->normalDistribution));
        EXPECT_GE(level->durationInSeconds, 1.5 * level->totalNumberOfItems + 15);
        EXPECT_FALSE(level->easyDistribution.goalTargets.empty());
        if (level->difficultyTier > 0)
            EXPECT_LT(TileCount(level->easyDistribution), level->totalNumberOfItems);
    }
}

TEST_F(BuiltInLevels, TheFirstTwoFitTheirTutorials)
{
    const Distribution2D& first = levels[0]->normalDistribution;
    EXPECT_EQ(first.goalTargets.size(), 3u);
    EXPECT_EQ(TileCount(first), 9);
    EXPECT_GE(levels[1]->normalDistribution.goalTargets.at(0).targetAmount, 3);
}

TEST_F(BuiltInLevels, TheEndlessModeHasEnoughOfEveryTier)
{
    std::map<int, int> levelsByTier;
    for (std::size_t index = EndlessSystem::LevelsAfterWhichToGetAvailable; index < levels.size(); ++index)
        ++levelsByTier[levels[index]->difficultyTier];
    for (int tier = 0; tier <= 5; ++tier)
        EXPECT_GT(levelsByTier[tier], EndlessSystem::HowManyLevelsToNotRepeatInEndless) << tier;
}

TEST_F(BuiltInLevels, EndlessLevelsFollowTheTiersWithoutRepeatsAcrossRestarts)
{
    std::vector<int> won;
    for (int place = 240; place < 540; ++place)
    {
        EndlessSystem endless;
        endless.Setup(progression, 5);
        endless.Load();
        const int index = endless.GetEndlessLevelForVirtualIndex(place, 5);
        ASSERT_GE(index, 99);
        ASSERT_EQ(levels.at(index)->difficultyTier, levels[place % 240]->difficultyTier);
        ASSERT_EQ(std::count(won.end() - std::min<int>(20, won.size()), won.end(), index), 0) << place;

        EndlessSystem restarted;
        restarted.Setup(progression, 5);
        restarted.Load();
        ASSERT_EQ(restarted.GetEndlessLevelForVirtualIndex(place, 5), index);
        restarted.PingLevelWon(index);
        restarted.Save();
        won.push_back(index);
    }
}

TEST_F(BuiltInLevels, ALevelEasesAfterAsManyAttemptsAsItsCappedTier)
{
    LevelData level;
    EXPECT_FALSE(level.IsEasedOn(50, 5));
    level.difficultyTier = 4;
    EXPECT_FALSE(level.IsEasedOn(4, 5));
    EXPECT_TRUE(level.IsEasedOn(5, 5));
    EXPECT_TRUE(level.IsEasedOn(3, 2));
}

TEST(Distribution2D, FillerIsScaledInWholeTriples)
{
    const Distribution2D distribution = {.normalTargets = {{1, 12}, {2, 15}, {3, 3}}};
    const auto scaled = [&](bool known, float skill, float safeguard) {
        return TotalAmount(distribution.AdjustNormalTargetsCountBasedOnSkill(known, skill, safeguard, 1));
    };
    EXPECT_EQ(scaled(false, 0.5f, 1), 30);
    const std::pair<float, int> cases[] = {{24, 24}, {14.2f, 12}, {13.6f, 15}, {45, 45}, {0, 0}, {-9, 0}, {1e20f, 900}};
    for (const auto& [exact, expected] : cases)
        EXPECT_EQ(scaled(true, exact / 15, 0.5f), expected) << exact;
    EXPECT_TRUE(Distribution2D().AdjustNormalTargetsCountBasedOnSkill(true, 2, 1, 1).empty());
}

}

}
