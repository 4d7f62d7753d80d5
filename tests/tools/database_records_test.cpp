/*
 * Checks how level records of the database are measured, hashed, compared, read from backups and
 * exported. A small board of two layers serves most tests, and each changes just what it is about.
 * The database row and the editor's comparison treat the same change differently, and the tests
 * pin down both. Backups store lists as objects keyed by position, so they pass through records of
 * their own before they become the editor's.
 */
#include "runtime/json.h"
#include "runtime/json_record.h"
#include "support/engine_test.h"
#include "tools/leveldb/database_records.h"

namespace Tumbletile::LevelDatabase
{

namespace
{

DatabaseLevel Board(float left, float right)
{
    DatabaseLevel level;
    level.levelID = "a";
    level.levelBoundaries.leftMostTilePos = {left, 0};
    level.levelBoundaries.rightMostTilePos = {right, 0};
    level.levelBoundaries.topMostTilePos = {0, 1.2f};
    level.levelBoundaries.bottomMostTilePos = {0, -1.2f};
    // Three cells of the first layer are filled and one of the second, which gives the total of 4
    // tiles. The third cell is empty so that cell positions and cell values can be told apart.
    level.layers = {{.position = {0, 0, 0}, .layout = {1, 1, 0, 1}, .layerSize = {2, 2}},
                    {.position = {0.3f, 0.095f, -1}, .layout = {1}, .layerSize = {1, 1}}};
    return level;
}

}

TEST(LevelDatabaseRecords, TheWidthRoundsHalvesToEvenInSinglePrecision)
{
    // The figures fit a span divided by 0.6. Spans of 3.9 and 0.9 give 6.5 and 1.5, which go to
    // the even 6 and 2. A span of 4.5 would give 7.5 and so 8, but in single precision the
    // quotient falls just below the half and yields 7. Computing in double could change these
    // results.
    const std::pair<std::pair<float, float>, int> widths[] = {
        {{-2.4f, 2.4f}, 8}, {{-1.5f, 2.4f}, 6}, {{-0.3f, 0.6f}, 2}, {{-2.1f, 2.4f}, 7}};
    for (const auto& [bounds, width] : widths)
        EXPECT_EQ(DatabaseLevels::Width(Board(bounds.first, bounds.second)), width) << bounds.first;
    EXPECT_EQ(DatabaseLevels::GetWidthAndHeight(Board(-2.4f, 2.4f)), "8x4");
    EXPECT_EQ(DatabaseLevels::TotalSelected(Board(0, 0)), 4);
}

TEST(LevelDatabaseRecords, TheDatabaseHashIgnoresWhereALayerLies)
{
    DatabaseLevel moved = Board(-1, 1);
    moved.layers[1].position = {5, 5, 5};
    const auto row = SqlDatabaseLevel::From(Board(-1, 1));
    EXPECT_EQ(SqlDatabaseLevel::From(moved).hash, row.hash);
    EXPECT_EQ(row.hash.size(), 64u);
    // A row keeps the positions of the filled cells, not a value for each cell: {1, 1, 0, 1}
    // becomes 0, 1, 3.
    EXPECT_EQ(row.layers[0].layout, (std::vector{0, 1, 3}));
    EXPECT_EQ(row.TotalTiles(), 4);
    // The text has the number of layers, then a type name where the coordinates would be, the size
    // and the filled cells. As the name is the same for any position, moving a layer leaves the
    // hash alone. Printing the coordinates would change the hash of every stored level.
    EXPECT_TRUE(row.GetHashString().starts_with("2MahjongCommon.Scripts.Core.Data.SerializedVector3(2,2)013"));
    // The editor's own comparison does see the move.
    EXPECT_TRUE(DatabaseLevels::IsDifferent(moved, Board(-1, 1)));
    EXPECT_FALSE(DatabaseLevels::IsDifferent(Board(-1, 1), Board(-1, 1)));
    DatabaseLevel renamed = Board(-1, 1);
    // Board leaves the tile settings unset, and even default ones count as a difference.
    renamed.tileSettings = TileSettings();
    EXPECT_TRUE(DatabaseLevels::IsDifferent(renamed, Board(-1, 1)));
    EXPECT_EQ(DatabaseLevels::GetHashCode(Board(-1, 1)), DatabaseLevels::GetHashCode(Board(-1, 1)));
}

TEST(LevelDatabaseRecords, ABackupReadsIntoTheEditorsRecordsWithItsPositions)
{
    // The second level has no selected tiles and the third has empty settings, so both must be
    // read without those keys.
    const auto journey = FromJsonText<DatabaseJourneyBackupDeserialization>(R"({
        "journeyId": "j", "journeyName": "Journey",
        "levelsInJourney": {
            "0": {"levelName": "One", "levelID": "1", "totalLevelTiles": 9,
                  "tileSettings": {"uniqueTilesCount": 3, "selectedTileScriptables": {"0": 12, "1": 4}}},
            "1": {"levelName": "Two", "levelID": "2", "totalLevelTiles": 12, "tileSettings": {"uniqueTilesCount": 4}},
            "2": {"levelName": "Three", "levelID": "3", "totalLevelTiles": 15, "tileSettings": {}}}})");
    const DatabaseJourney converted = journey.ConvertToDatabaseJourney();
    ASSERT_EQ(converted.levelsInJourney.size(), 3u);
    // The keys "0" and "1" become places in the list.
    EXPECT_EQ(converted.levelsInJourney[0].tileSettings.selectedTileScriptables, (std::vector{12, 4}));
    EXPECT_TRUE(converted.levelsInJourney[1].tileSettings.selectedTileScriptables.empty());
    // The backup has neither a seed nor a timer, so the conversion fills in 0 and 300 seconds.
    for (const DatabaseLevelMap& level : converted.levelsInJourney)
        EXPECT_EQ(std::pair(level.seed, level.timerInSeconds), std::pair(0, 300));
    // The number of unique tiles comes first, then each entry as its key and value.
    EXPECT_EQ(journey.levelsInJourneyDict.at("0").tileSettings.GetHashString(), "3[0, 12][1, 4]");

    const auto level = FromJsonText<DatabaseLevelBackupDeserialization>(R"({
        "levelID": "1", "thumbnail": "iVBO",
        "layers": {"0": {"position": {"x": 0.5, "y": 0.095, "z": -1}, "layout": {"0": 1, "1": 0},
                         "layerSize": {"x": 2, "y": 1}}},
        "levelBoundaries": {"leftMostTilePos": {"x": -0.3, "y": 0}, "rightMostTilePos": {"x": 0.3, "y": 0},
                            "topMostTilePos": {"x": 0, "y": 0}, "bottomMostTilePos": {"x": 0, "y": 0}}})");
    const std::vector<Layer> layers = level.Layers();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].position.x, 0.5f);
    EXPECT_EQ(layers[0].position.y, 0.095f);
    EXPECT_EQ(layers[0].layout, (std::vector{1, 0}));
    // Unlike the hash text of a database row, this one does contain the position, and it lists
    // empty cells too.
    EXPECT_EQ(level.layers.at("0").GetHashString(), "(0.5, 0.095, -1)(2,1)[0, 1][1, 0]");
    // Four base64 characters without padding hold three bytes.
    EXPECT_EQ(level.ThumbnailBytes().size(), 3u);
    // Layers given as a list are refused, as a backup keys them by position.
    EXPECT_THROW(FromJsonText<DatabaseLevelBackupDeserialization>(R"({"layers": [{}]})"), JsonException);
}

TEST(LevelDatabaseRecords, InformationRowsUseTheirExportNames)
{
    DatabaseLevel level = Board(-2.4f, 2.4f);
    level.group = "g";
    level.tileSettings = TileSettings{.uniqueTilesCount = 5};
    // The whole text is compared, so the order of the columns counts as well as their names. The
    // name is empty because the board sets none.
    EXPECT_EQ(ToJsonText(DatabaseLevelInformation::Of(level)),
              R"({"Group":"g","ID":"a","Width":8,"Height":4,"Number Of Layers":2,"Number Of Total Tiles":4,)"
              R"("Number of Unique Tiles":5,"Name":""})");
    const Json journey = ToJson(DatabaseJourneyLevelInformation{.Journey = "J", .LevelNumber = 3});
    // These column names contain spaces and signs that no C++ member name can have, so they have
    // to be mapped explicitly.
    EXPECT_EQ(journey["Theme/Journey"], Json("J"));
    EXPECT_EQ(journey["Level Number (In Journey)"], Json(3));
}

}
