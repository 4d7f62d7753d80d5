/*
 * Tests how a level's choice of tile kinds is made, kept, cut down or topped up.
 * CreateTileSettings is tried on levels without a choice, with a fitting one, and with too many or
 * too few kinds, for database levels as well as game levels. The last test calls the adjusting
 * step and the conversions between ids and kinds directly. Since some choices are random, many
 * checks are on counts, distinctness and bounds instead of exact ids.
 */
#include "support/engine_test.h"
#include "tile_match/level_data/layered/level_database.h"
#include "tile_match/level_data/tile_scriptable.h"
#include "tools/leveldb/level_tiles_manager.h"

#include <set>

namespace Tumbletile::LevelDatabase
{

namespace
{

using LevelTilesManagerTest = EngineTest;

// Only the number of cells in the layout varies; the layer's size stays 1 by 1 and does not follow
// it.
DatabaseLevel WithCells(int cells)
{
    DatabaseLevel level;
    level.layers = {{.layout = std::vector(static_cast<std::size_t>(cells), 1), .layerSize = {1, 1}}};
    return level;
}

// Both ends are included, so Range(1, 60) has 60 ids; a last id below the first gives an empty
// list.
std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

}

TEST_F(LevelTilesManagerTest, ALevelWithoutKindsGetsAFewDistinctOnesAtRandom)
{
    // Each cell count comes with the most kinds allowed for it. At 7 cells that is 2, which is
    // also the least, so every draw there must give exactly two.
    const std::pair<int, int> limits[] = {{7, 2}, {30, 9}, {300, 59}};
    for (const auto& [cells, most] : limits)
    {
        // A single random draw could stay within the bounds by luck, so each size is drawn 30
        // times.
        for (int draw = 0; draw < 30; ++draw)
        {
            const TileSettings settings = LevelTilesManager::CreateTileSettings(WithCells(cells));
            EXPECT_GE(settings.uniqueTilesCount, 2);
            EXPECT_LE(settings.uniqueTilesCount, most);
            const std::set<int> distinct(settings.selectedTileScriptables.begin(),
                                         settings.selectedTileScriptables.end());
            // The set drops duplicates, so equal sizes mean that no kind was chosen twice.
            EXPECT_EQ(std::ssize(distinct), settings.uniqueTilesCount);
            EXPECT_TRUE(settings.targetTiles.empty());
        }
    }
}

TEST_F(LevelTilesManagerTest, AChoiceIsKeptOrBroughtToTheLevelsNumberOfKinds)
{
    DatabaseLevel level = WithCells(30);
    // Four ids for four kinds already fit, so the settings must come back equal in every field.
    level.tileSettings = TileSettings{.uniqueTilesCount = 4, .selectedTileScriptables = {1, 2, 3, 4}};
    EXPECT_EQ(LevelTilesManager::CreateTileSettings(level), *level.tileSettings);

    // Sixty ids for four kinds are too many; here only the resulting number is fixed, not which
    // ids remain.
    level.tileSettings->selectedTileScriptables = Range(1, 60);
    const TileSettings fresh = LevelTilesManager::CreateTileSettings(level);
    EXPECT_EQ(fresh.selectedTileScriptables.size(), 4u);

    // Seven ids for five kinds: the targets 1 and 2 stay, as do 3, 4 and 5 with a count of 3,
    // while 6 and 7 are dropped because their count is 0.
    level.tileSettings = TileSettings{
        .uniqueTilesCount = 5,
        .selectedTileScriptables = {1, 2, 3, 4, 5, 6, 7},
        .targetTiles = {{.tileAssetId = 1, .count = 3}, {.tileAssetId = 2, .count = 3}},
        .nonTargetTiles = {{3, 3}, {6, 0}, {4, 3}, {7, 0}, {5, 3}},
    };
    EXPECT_EQ(LevelTilesManager::CreateTileSettings(level).selectedTileScriptables, (std::vector{1, 2, 3, 4, 5}));

    // Too few: the level's own kinds come back first, then others of their themes.
    level.tileSettings->uniqueTilesCount = 9;
    const TileSettings topped = LevelTilesManager::CreateTileSettings(level);
    const std::set<int> kinds(topped.selectedTileScriptables.begin(), topped.selectedTileScriptables.end());
    EXPECT_EQ(kinds.size(), 9u);

    // A level that asks for no kinds is raised to the minimum of two.
    level.tileSettings = TileSettings{.uniqueTilesCount = 0};
    EXPECT_EQ(LevelTilesManager::CreateTileSettings(level).uniqueTilesCount, 2);
    EXPECT_EQ(LevelTilesManager::CreateTileSettings(level).selectedTileScriptables.size(), 2u);
}

TEST_F(LevelTilesManagerTest, AGameLevelTopsItsChoiceUpWithKindsThatExist)
{
    Level level;
    level.tileSettings = {.uniqueTilesCount = 5, .selectedTileScriptables = {7, 9}};
    const TileSettings settings = LevelTilesManager::CreateTileSettings(level);
    ASSERT_EQ(settings.selectedTileScriptables.size(), 5u);
    // Three of the five ids were added by the top-up, and each must belong to an existing kind.
    for (const int id : settings.selectedTileScriptables)
        EXPECT_TRUE(LevelTilesManager::ConvertIdToScriptable(id, false)) << id;
    // The level's own ids stay in front of the added ones, but in reverse: 7, 9 comes back as 9,
    // 7.
    EXPECT_EQ(settings.selectedTileScriptables[0], 9);
    EXPECT_EQ(settings.selectedTileScriptables[1], 7);
}

TEST_F(LevelTilesManagerTest, ATopUpWithNothingLeftFailsAndIdsTurnIntoKinds)
{
    std::vector<int> selection = {1};
    std::vector<int> others = {2};
    std::vector<int> original = {3};
    // The selection is changed in place. Going from one to three takes 3 from the original ids
    // first and then 2 from the others, which gives 1, 3, 2.
    LevelTilesManager::CheckAndAdjustForUniqueTiles(selection, others, original, 3);
    EXPECT_EQ(selection, (std::vector{1, 3, 2}));
    // All ids from both lists are now in the selection, so a fourth cannot be found and the call
    // throws instead of returning too few.
    EXPECT_THROW(LevelTilesManager::CheckAndAdjustForUniqueTiles(selection, others, original, 4),
                 InvalidOperationException);

    std::vector<int> doubled = {4, 5, 4};
    // Cutting three entries to two removes the leading 4 and leaves the rest in order, which also
    // removes the duplicate.
    LevelTilesManager::CheckAndAdjustForUniqueTiles(doubled, others, original, 2);
    EXPECT_EQ(doubled, (std::vector{5, 4}));

    // No kind has the id 6666: the flag decides whether the lookup still gives a kind or comes
    // back empty.
    EXPECT_TRUE(LevelTilesManager::ConvertIdToScriptable(6666, false));
    EXPECT_FALSE(LevelTilesManager::ConvertIdToScriptable(6666, true));
    // One unknown id makes the conversion of the whole list throw, even though 1 is known.
    EXPECT_THROW(LevelTilesManager::ConvertIDsToScriptable({1, 6666}, true), KeyNotFoundException);
    const auto kinds = LevelTilesManager::ConvertIDsToScriptable({3, 1}, false);
    // Ids turned into kinds and back keep their order; they are not sorted.
    EXPECT_EQ(LevelTilesManager::ConvertScriptablesToIDs(*kinds), (std::vector{3, 1}));
    // Targets count only together with a selection: without one the given target is dropped, and
    // with kinds 1 and 2 selected it stays.
    EXPECT_EQ(LevelTilesManager::CreateTileSettings(3, std::nullopt, {{1, 3}}, {}).targetTiles.size(), 0u);
    EXPECT_EQ(LevelTilesManager::CreateTileSettings(2, std::vector{1, 2}, {{1, 3}}, {}).targetTiles.size(), 1u);
}

}
