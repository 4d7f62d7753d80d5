/*
 * Checks the levels that ship with the game, the endless mode built on them and the loading of a
 * levels file. The first tests read the real progression and hold its levels to rules on triples,
 * time and difficulty tiers, which the endless tests then rely on. The file tests write their own
 * small progression and compare the errors of a direct read with those of a read ahead on a
 * worker. The last test scales a distribution by itself, without an asset.
 */
#include "engine/assets/asset_files.h"
#include "engine/storage/data_folder.h"
#include "support/engine_test.h"
#include "tile_match/gameplay/endless_system.h"
#include "tile_match/level_data/progression.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Tumbletile
{

namespace
{

class BuiltInLevels : public EngineTest
{
protected:
    // Declared before levels, which refers to a member of the same progression and so must be
    // bound second.
    const Models::Progression& progression = *Models::Progression::Get();
    const std::vector<std::shared_ptr<const LevelData>>& levels = progression.targetMatch3ProgressionLevels;
};

constexpr auto TileCount = TripleMatchGameManager::SetTotalStartingTileItemsCount;

void ExpectWholeTriplesOfDistinctKinds(const Distribution2D& distribution)
{
    // One set covers both lists, so a kind that is a goal and a filler at once fails as a
    // duplicate too.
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
        // A level of 60 tiles needs at least 1.5 * 60 + 15 = 105 seconds.
        EXPECT_GE(level->durationInSeconds, 1.5 * level->totalNumberOfItems + 15);
        EXPECT_FALSE(level->easyDistribution.goalTargets.empty());
        // Only a tiered level must get smaller when eased. For tier 0 the easy distribution still
        // needs goals, but its size is free.
        if (level->difficultyTier > 0)
            EXPECT_LT(TileCount(level->easyDistribution), level->totalNumberOfItems);
    }
}

TEST_F(BuiltInLevels, TheFirstTwoFitTheirTutorials)
{
    const Distribution2D& first = levels[0]->normalDistribution;
    EXPECT_EQ(first.goalTargets.size(), 3u);
    // Three goals of at least three tiles each already make nine, so this total leaves no room for
    // filler.
    EXPECT_EQ(TileCount(first), 9);
    EXPECT_GE(levels[1]->normalDistribution.goalTargets.at(0).targetAmount, 3);
}

TEST_F(BuiltInLevels, TheEndlessModeHasEnoughOfEveryTier)
{
    std::map<int, int> levelsByTier;
    for (std::size_t index = EndlessSystem::LevelsAfterWhichToGetAvailable; index < levels.size(); ++index)
        ++levelsByTier[levels[index]->difficultyTier];
    // The comparison is strict: with the full number of recent levels ruled out, at least one
    // level of the tier is still left to pick. A tier without levels is created as 0 by the map
    // and fails.
    for (int tier = 0; tier <= 5; ++tier)
        EXPECT_GT(levelsByTier[tier], EndlessSystem::HowManyLevelsToNotRepeatInEndless) << tier;
}

TEST_F(BuiltInLevels, EndlessLevelsFollowTheTiersWithoutRepeatsAcrossRestarts)
{
    std::vector<int> won;
    for (int place = 240; place < 540; ++place)
    {
        // A new system at each place means that the history of wins has to come from storage. This
        // one asks without recording a win, as if the game was closed before the level was
        // finished.
        EndlessSystem endless;
        endless.Setup(progression, 5);
        endless.Load();
        const int index = endless.GetEndlessLevelForVirtualIndex(place, 5);
        ASSERT_GE(index, 99);
        // The tier follows the built-in order again from the start: place 245 takes the tier of
        // the level at index 5, though the level itself comes from index 99 or later.
        ASSERT_EQ(levels.at(index)->difficultyTier, levels[place % 240]->difficultyTier);
        // The min keeps the range valid during the first places, when fewer than 20 wins exist.
        ASSERT_EQ(std::count(won.end() - std::min<int>(20, won.size()), won.end(), index), 0) << place;

        EndlessSystem restarted;
        restarted.Setup(progression, 5);
        restarted.Load();
        // The same place must give the same level after a restart. Only then is the win recorded
        // and saved, which moves the history on for the next place.
        ASSERT_EQ(restarted.GetEndlessLevelForVirtualIndex(place, 5), index);
        restarted.PingLevelWon(index);
        restarted.Save();
        won.push_back(index);
    }
}

TEST_F(BuiltInLevels, ALevelEasesAfterAsManyAttemptsAsItsCappedTier)
{
    LevelData level;
    // Without a tier the level is not eased even on attempt 50. Otherwise easing begins once the
    // attempt passes the smaller of tier and cap: with tier 4 and cap 5 on attempt 5, with cap 2
    // on attempt 3.
    EXPECT_FALSE(level.IsEasedOn(50, 5));
    level.difficultyTier = 4;
    EXPECT_FALSE(level.IsEasedOn(4, 5));
    EXPECT_TRUE(level.IsEasedOn(5, 5));
    EXPECT_TRUE(level.IsEasedOn(3, 2));
}

/// What the first scene's `Get` finds in a levels file, read now or on a worker ahead of it.
std::string ErrorOfLevels(const std::string& levels, bool ahead)
{
    // The data folder becomes an asset root and the file is written before any read begins, so the
    // worker cannot start on an older one. An empty result means that loading worked; other
    // exception types pass through and fail the test.
    AssetFiles::AddRoot(DataFolder::Path());
    DataFolder::Write(std::string(Models::Progression::File), R"({"levels": [)" + levels + "]}");
    if (ahead)
        Models::Progression::ReadAhead();
    try
    {
        Models::Progression::Get();
        return "";
    }
    catch (const AssetException& error)
    {
        return error.Message();
    }
}

class LevelsFile : public EngineTest
{
};

TEST_F(LevelsFile, IsCheckedAlikeWhenAWorkerReadsIt)
{
    // The extra text goes in before the closing brace, so a case can add a field or repeat one, as
    // the duration "sixty" does after the 60.
    const auto level = [](int number, int kind, const std::string& more = "") {
        return R"({"name": "L)" + std::to_string(number) + R"(", "levelNumber": )" + std::to_string(number) +
               R"(, "durationInSeconds": 60, "normalDistribution": {"goalTargets": [{"targetId": )" +
               std::to_string(kind) + R"(, "targetAmount": 3}]}, "easyDistribution": {"goalTargets": []})" + more + "}";
    };
    const std::pair<std::string, const char*> cases[] = {
        {level(1, 1) + "," + level(2, 999), "levels[1]: there is no tile kind 999"},
        {level(2, 1), "levels[0]: expected level 1"},
        {level(1, 1, R"(, "difficultyTier": 1)"), "levels[0]: it has no goal"},
        {level(1, 1, R"(, "durationInSeconds": "sixty")"), "levels[0].durationInSeconds"},
        {R"({"name": "L1"})", "levels[0]"},
    };
    for (const auto& [levels, problem] : cases)
    {
        const std::string now = ErrorOfLevels(levels, false);
        EXPECT_THAT(now, testing::StartsWith("assets/levels/progression.json: ")) << levels;
        EXPECT_THAT(now, testing::HasSubstr(problem));
        EXPECT_EQ(ErrorOfLevels(levels, true), now);
    }
    // A failed load must leave nothing cached, or the next case would get the earlier result
    // instead of reading its own file.
    EXPECT_FALSE(Assets::Find<Models::Progression>());

    EXPECT_EQ(ErrorOfLevels(level(1, 1) + "," + level(2, 2), true), "");
    ASSERT_EQ(Models::Progression::Get()->targetMatch3ProgressionLevels.size(), 2u);
    EXPECT_EQ(Models::Progression::Get()->targetMatch3ProgressionLevels[1]->name, "L2");
    EXPECT_EQ(Assets::Find<Models::Progression>(), Models::Progression::Get());
}

TEST(Distribution2D, FillerIsScaledInWholeTriples)
{
    const Distribution2D distribution = {.normalTargets = {{1, 12}, {2, 15}, {3, 3}}};
    // The filler starts as 12 + 15 + 3 = 30 tiles. An unknown skill leaves it at 30 whatever the
    // factor.
    const auto scaled = [&](bool known, float skill, float safeguard) {
        return TotalAmount(distribution.AdjustNormalTargetsCountBasedOnSkill(known, skill, safeguard, 1));
    };
    EXPECT_EQ(scaled(false, 0.5f, 1), 30);
    // With a safeguard of 0.5 the skill exact / 15 cancels out the 30: for 24 it is 30 * 1.6 * 0.5
    // = 24. Do not read the results as the triple nearest to that number, as 14.2 ends at 12 but
    // 13.6 at 15. Negative amounts end at 0 and huge ones at 900.
    const std::pair<float, int> cases[] = {{24, 24}, {14.2f, 12}, {13.6f, 15}, {45, 45}, {0, 0}, {-9, 0}, {1e20f, 900}};
    for (const auto& [exact, expected] : cases)
        EXPECT_EQ(scaled(true, exact / 15, 0.5f), expected) << exact;
    EXPECT_TRUE(Distribution2D().AdjustNormalTargetsCountBasedOnSkill(true, 2, 1, 1).empty());
}

}

}
