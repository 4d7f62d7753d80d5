/*
 * Checks the levels made of stacked tile grids, from their geometry and dealing to the forms in
 * which they are packed, stored and hashed. Stack builds plain centred levels for the tests that
 * only care about shape, and others fill in the few fields they need. Many tests send a level
 * through a form and back, and compare hashes, JSON text or layers. The rest work out small deals,
 * seeds and frequencies whose results can be followed by hand.
 */
#include "support/engine_test.h"
#include "tile_match/board/board_utilities.h"
#include "tile_match/gameplay/seed_system.h"
#include "tile_match/level_data/binary/layered_level_record.h"
#include "tile_match/level_data/journeys/main_journey.h"
#include "tile_match/level_data/journeys/score_thresholds.h"
#include "tile_match/level_data/layered/board_geometry.h"
#include "tile_match/level_data/layered/tile_dealing.h"
#include "tile_match/level_data/remote/rc_level_compression_decompression.h"
#include "tile_match/level_data/special_tiles_configuration.h"
#include "tile_match/level_data/tiles_scriptables_database.h"

#include "tile_match/level_data/constants.h"

namespace Tumbletile
{

namespace
{

using namespace LevelBinaryWriterReaderExtensions;
using namespace LevelScriptableExtensions;
using LayeredLevel = EngineTest;

/// Full grids, centred on each other, with the game's offsets.
Level Stack(const std::vector<Vector2Int>& sizes)
{
    Level level;
    for (const auto [columns, rows] : sizes)
    {
        // The height uses the number of layers already present, so the first layer lies at 0, the
        // second at 0.095 and the third at 0.19.
        level.layers.push_back({
            .position = {0, 0.095f * static_cast<float>(level.layers.size()), 0},
            .layout = std::vector<int>(columns * rows, 1),
            .layerSize = {static_cast<float>(columns), static_cast<float>(rows)},
        });
    }
    return level;
}

TEST_F(LayeredLevel, HashTextsAreFixed)
{
    Level level;
    level.layers = {{.position = {0, 0.5f, 0}, .layout = {1, 0}, .layerSize = {2, 1}}};
    level.tileSettings = {.uniqueTilesCount = 4, .selectedTileScriptables = {12, 7}};
    // The text holds the position with two decimals, the layer's size and its cells "10", and ends
    // with the tile count 4 followed by kinds 12 and 7 without separators. A change in formatting
    // would change the hash of an unchanged level.
    EXPECT_EQ(level.GetHashString(), "(0.00, 0.50, 0.00)(2,1)10(100,0)(-100,0)(0,-100)(0,100)4127");
    EXPECT_EQ(ByteArrayExtensions::CreateHash(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

TEST_F(LayeredLevel, TheMaximumScoreIsOneChain)
{
    // Leftover tiles do not score, so 5 tiles give one triple and 30. Two triples give 30 + 60 =
    // 90, and ten give 30 * 55 = 1650. From there each triple stays at 300, so twelve give 2250.
    for (const auto& [tiles, score] : {std::pair{3, 30}, {5, 30}, {6, 90}, {30, 1650}, {36, 2250}})
        EXPECT_EQ(Stack({{tiles, 1}}).MaximumScore(), score);
}

TEST_F(LayeredLevel, TheRecordPacksCellsAndChecksTheirCount)
{
    KrlBinaryWriter blank;
    WriteLevel(blank, Level());
    EXPECT_EQ(blank.Bytes().size(), 90u);

    KrlBinaryWriter writer;
    WriteLayer(writer, {.layout = {1, 1, 0, 1}, .layerSize = {2, 2}});
    std::string bytes = writer.Bytes();
    ASSERT_EQ(bytes.size(), 29u);
    // Cells are packed from the highest bit: 1, 1, 0, 1 and four zero bits of padding make
    // 11010000, which is D0.
    EXPECT_EQ(bytes.back(), '\xD0');

    // The record keeps its length of 29 bytes, so the reader has to reject it by its content.
    bytes[23] = '\x7F';
    KrlBinaryReader reader(bytes);
    EXPECT_THROW(ReadLayer(reader), InvalidDataException);
}

TEST_F(LayeredLevel, EveryJourneyLevelDealsFullyAndSurvivesPacking)
{
    using namespace RcLevelCompressionDecompression;
    const auto journey = MainJourney::Get();
    for (const auto& id : {journey->GetFirstThemeID(), journey->GetSecondThemeID(), journey->GetThirdThemeId()})
    {
        const Level level = journey->GetLevel(id, 0).value();
        EXPECT_EQ(level.TotalSelectedTiles() % 3, 0) << id;
        EXPECT_EQ(level.tileSettings.targetTiles.size(), 2u);
        // The JSON text covers the level's fields in one comparison, so a field lost in packing
        // shows up as a difference.
        EXPECT_EQ(ToJsonText(*DecompressLevel(CompressLevel(level))), ToJsonText(level));
    }
    // An unknown journey is handled in two ways: asking for its level gives nothing, while asking
    // for its theme falls back to the first one.
    EXPECT_FALSE(journey->GetLevel("nowhere", 0));
    EXPECT_EQ(journey->GetCurrentTheme("nowhere")->journeyId, journey->GetFirstThemeID());
    EXPECT_FALSE(ScoreThresholds::Get()->thresholds.empty());
}

TEST_F(LayeredLevel, AJourneyTakesItsRowsFromTheDatabaseAndItsPicturesFromItsAtlases)
{
    // A reference to the shared theme, not a copy, so the changes below alter the loaded journey
    // itself.
    BaseJourneyTheme& theme = *MainJourney::Get()->themes.at(0);
    const Sprite top = theme.GetThemeAssets().top;
    EXPECT_EQ(theme.GetSpriteFromAtlas(top).GetPicture(), top.GetPicture());
    // The new atlas holds another picture under the old name, behind an empty atlas. Getting that
    // picture shows that the lookup goes by name and does not stop at an atlas without a match.
    theme.atlases = {{}, {Sprite::Load("tile").WithName(top.Name())}};
    EXPECT_EQ(theme.GetSpriteFromAtlas(top).GetPicture(), Sprite::Load("tile").GetPicture());

    const auto kinds = TilesScriptablesDatabase::Get()->GetTilesGroup(theme.groups);
    EXPECT_EQ(kinds.front()->tileGroup, theme.groups.front());
    EXPECT_EQ(kinds.back()->tileGroup, theme.groups.back());

    // The row lists one level but carries no level contents, so the levels loaded earlier must be
    // gone instead of staying under the new journey's name.
    theme.FromDatabase({.journeyId = "new", .journeyName = "New", .levelsInJourney = {{.levelID = "a"}}}, false);
    EXPECT_EQ(theme.journeyNameFallback, "New");
    EXPECT_EQ(theme.levelsInJourney.at(0).levelID, "a");
    EXPECT_TRUE(theme.levels.empty());
}

TEST_F(LayeredLevel, ItsIdentitySurvivesUnpackingOnAWorker)
{
    using namespace RcLevelCompressionDecompression;
    const Level level = Stack({{3, 2}, {2, 1}});
    const auto unpacking = DecompressLevelAsync(CompressLevel(level));
    // The result may be read only after the worker is done, so frames run until then.
    RunUntil([&] { return unpacking.IsDone(); });
    EXPECT_EQ(unpacking.Result()->GetSHA256HashCode(), level.GetSHA256HashCode());
    // Guards the comparison above: a hash that ignored the layers would pass it as well.
    EXPECT_NE(Stack({{3, 2}}).GetSHA256HashCode(), level.GetSHA256HashCode());
}

TEST_F(LayeredLevel, BlockersAreListedFromTheLowestWithTheirQuarters)
{
    using enum TileContacts;
    const std::vector<TilesBlockingMap> expected = {
        {0, {{2, 2, TOP_RIGHT | BOTTOM_RIGHT}, {3, 2, TOP_RIGHT | BOTTOM_RIGHT}}},
        {1, {{2, 2, TOP_LEFT | BOTTOM_LEFT}, {3, 2, TOP_LEFT | BOTTOM_LEFT}}},
        {2, {{3, 4, TOP_LEFT | TOP_RIGHT | BOTTOM_LEFT | BOTTOM_RIGHT}}},
        {3, {}},
    };
    Level level = Stack({{2, 1}, {1, 1}, {1, 1}});
    EXPECT_EQ(CreateBlockingTilesMap(level, true), expected);
    // Without the contacts the same blockers are listed by their numbers alone.
    EXPECT_EQ(CreateBlockingTilesMap(level, false)[0].tilesBlockingThisTile, (std::vector<BlockerTile>{{2}, {3}}));
    EXPECT_EQ(GlobalGridSize(Stack({{2, 3}}).layers), (Vector2Int{10, 14}));

    // The layout still has two cells, so a size that claims far more must be refused instead of
    // being used as a grid.
    level.layers[0].layerSize = {1e9f, 1e9f};
    EXPECT_THROW(CreateBlockingTilesMap(level, false), IndexOutOfRangeException);

    // Only the layers above the first one carry the offset that stacks them.
    Level shifted = Stack({{1, 1}, {1, 1}});
    shifted.layers[0].position = {0.5f, 0.25f, 0};
    shifted.layers[1].position = {0.5f, 0.25f + Constants::LAYER_OFFSET_Y, -1};
    // The first layer keeps its position as it is. The second loses LAYER_OFFSET_Y and returns to
    // 0.25, and its x of 0.5 comes out as 0.
    const auto positions = RemoveOffsetsFromLayers(shifted);
    EXPECT_EQ(positions.at(0), (Vector3{0.5f, 0.25f, 0}));
    EXPECT_NEAR(positions.at(1).y, 0.25f, 1e-6f);
    EXPECT_EQ(positions.at(1).x, 0);
}

TEST_F(LayeredLevel, TheDatabaseKeepsLayersWithoutOffsets)
{
    const Level level = Stack({{2, 2}, {1, 1}});
    DatabaseLevel row;
    ToRecoverLevelDatabase(row, level, "lost");
    // The second layer was stacked at 0.095 and is stored at 0. Reading the row back has to add
    // the offset again, or the restored layer would differ from the original.
    EXPECT_FLOAT_EQ(row.layers[1].position.y, 0);
    EXPECT_TRUE(row.thumbnail.starts_with("\x89PNG"));

    Level restored;
    FromLevelDatabase(restored, row, true);
    EXPECT_FALSE(Layer::IsDifferent(restored.layers[1], level.layers[1]));
    // The database lists the indices of the filled cells instead of a flag for each cell: 0, 1, 1,
    // 0 becomes 1, 2.
    EXPECT_EQ(ToSqlDatabaseLayer({.layout = {0, 1, 1, 0}}).layout, (std::vector{1, 2}));
}

TEST_F(LayeredLevel, ADealFillsUpWithNewKindsInTurn)
{
    // Kind 5 is suggested but dealt already, so 6 stands in; 9 comes from the game's choice.
    EXPECT_EQ(TileDealing::CreateTileIds({{5, 3}}, {{2, 3}, {5, 0}}, 4, 16, {5, 9}),
              (std::vector{5, 5, 5, 2, 2, 2, 9, 9, 9, 6, 6, 6, 9, 9, 9}));
    EXPECT_EQ(TileDealing::CreateTileIds({{0, 3}}, {}, 2, 6, {}), (std::vector{0, 0, 0, 1, 1, 1}));
    // Three more tiles are needed, but the one allowed kind is already taken by the target, so no
    // new kind can fill them.
    EXPECT_THROW(TileDealing::CreateTileIds({{1, 3}}, {}, 1, 6, {}), ArgumentException);

    // The deal is three of kind 1, three of 6666 and then fifteen of kind 4 at places 6 to 20, so
    // the places checked below all start out with a 4.
    const auto dealt = TileDealing::CreateTileIds({{1, 3}, {6666, 3}}, {}, 3, 21, {4});
    auto deal = dealt;
    TileDealing::PlaceTutorialTriple(deal, 1);
    TileDealing::PlaceJokers(deal, {{9, TileType::Joker}, {10, TileType::Question}});
    EXPECT_EQ((std::vector{deal[15], deal[17], deal[20], deal[9], deal[10]}), (std::vector{1, 1, 1, 6666, 4}));
    // Placing only swaps tiles. Writing over one would break up a triple and leave the level
    // impossible to clear.
    EXPECT_TRUE(std::ranges::is_permutation(deal, dealt));
}

TEST_F(LayeredLevel, ScalingDropsTheSmallestTargets)
{
    const TileSettings settings = {.targetTiles = {{1, 3}, {2, 9}, {3, 6}}};
    // Half of 18 targets is 9, reached with six of kind 2 and three of kind 3. Kind 1 had only one
    // triple and drops out altogether.
    EXPECT_EQ(settings.WithScaledTargets(0.5f).targetTiles, (std::vector<TargetTile>{{2, 6}, {3, 3}}));
}

TEST_F(LayeredLevel, TheSeedFallsBackAfterTheTriesUnlessOverridden)
{
    Level level;
    level.tries = 3;
    level.seedDistribution = {.baseSeed = {4, 10}, .fallBackSeed = {3, 20}};
    SeedSystem seeds;
    EXPECT_EQ(seeds.DetermineLevelSeedAndUniqueTiles(level, 3).seedId, 10);
    // Attempt 4 is the first beyond the three tries. The call also writes the distribution type
    // into the level, so the level it is given does not stay unchanged.
    EXPECT_EQ(seeds.DetermineLevelSeedAndUniqueTiles(level, 4).seedId, 20);
    EXPECT_EQ(level.seedDistribution.type, DistributionType::fallback);

    seeds.overrideSeed = true;
    // Attempt 1 would normally give seed 10. The override keeps 20, the seed from the call before,
    // so these checks depend on the order of the calls.
    EXPECT_EQ(seeds.DetermineLevelSeedAndUniqueTiles(level, 1), (SeedInformation{2, 20}));
    seeds.overrideSeed = false;
    seeds.overrideTiles = true;
    EXPECT_EQ(seeds.DetermineLevelSeedAndUniqueTiles(level, 1), (SeedInformation{3, 20})) << "the last seed and count";
}

TEST_F(LayeredLevel, TheLatestFrequencyDecidesOnSpecialTiles)
{
    const SpecialTileFrequency frequency = {.startingLevel = 12, .levelFrequency = {{10, 5}, {40, 2}}};
    // 10 lies before the starting level 12, and 15 fits the step of 5. From 40 on the step is 2,
    // so 44 is due, while 45 is not, although it would have fitted the earlier step of 5.
    for (const auto& [index, isDue] : {std::pair{10, false}, {15, true}, {44, true}, {45, false}})
        EXPECT_EQ(frequency.IsDueAt(index), isDue) << index;
    EXPECT_GT(SpecialTilesConfiguration::Get()->FrequencyOf(TileType::Joker).FirstLevel(), 0);
}

}

}
