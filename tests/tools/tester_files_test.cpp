/*
 * Checks the files that TesterPersistence writes by reading them back and comparing their whole
 * text. Each test works in a temporary output folder that the fixture sets and later deletes. The
 * blueprint recorder is the exception to this separation: it is one shared instance, and it takes
 * tiles and covers only between being switched on and writing its file.
 */
#include "engine/scene/scene_object.h"
#include "engine/storage/file.h"
#include "runtime/json.h"
#include "support/world_test.h"
#include "tile_match/board/tile_view_interface.h"
#include "tools/tester/level_seed_data.h"
#include "tools/tester/tester_persistence.h"

#include <filesystem>
#include <thread>

namespace Tumbletile::Tester
{

namespace
{

namespace fs = std::filesystem;

std::string Read(const fs::path& path)
{
    return File(path.string(), File::Mode::Read).ReadAll();
}

/// A tile of the game's board, for the blueprint recorder.
class FakeTile : public ITileView
{
public:
    explicit FakeTile(int id) { SetUniqueId(id); }
    // The recorder needs only the tile's id, so the rest of the interface does nothing.
    void AnimateTile(Callback, bool) override {}
    void SetMaskInteraction(MaskInteraction) override {}
    void SetSortingLayer(SortingLayer) override {}
};

// Creates a new scene object on each call; the object owns the tile, and the caller only borrows
// it.
const FakeTile& Tile(int id)
{
    return *SceneObject::Create("Tile")->Add<FakeTile>(id);
}

class TesterFiles : public WorldTest
{
protected:
    // Runs before each test. The folder member is already initialised when the constructor's body
    // starts.
    TesterFiles() { TesterPersistence::SetOutputFolder(folder.string()); }
    ~TesterFiles() override { fs::remove_all(folder); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("tester_files_" + std::to_string(::getpid()));
};

}

TEST_F(TesterFiles, TheSeedRecordGoesIntoItsJourneyBesideAnEmptyBinaryFolder)
{
    const fs::path journey = folder / "Automatic Distributions" / "J";
    // An old entry in Binary shows that writing a record empties the folder and does not merely
    // create it.
    fs::create_directories(journey / "Binary" / "old");
    LevelSeedData data(8, 12, 3);
    TesterPersistence::WriteLevelSeedJson(data, "H", "J");
    // The file is named by the level index and the hash, and its text ends with a line break.
    EXPECT_EQ(Read(journey / "12_H.json"), data.ToJson().ToString() + "\n");
    EXPECT_TRUE(fs::is_empty(journey / "Binary"));

    for (const std::string_view name : {"..", "a/b", "", "..\\x"})
        EXPECT_THROW(TesterPersistence::WriteLevelSeedJson(data, "H", name), ArgumentException) << name;
    // The hash becomes part of the file name, so it must not lead out of the folder any more than
    // the journey may.
    EXPECT_THROW(TesterPersistence::WriteLevelSeedJson(data, "../H", "J"), ArgumentException);
}

TEST_F(TesterFiles, AReplayIsNamedByTheLevelBeforeItsOwn)
{
    // Level "25" gives a file that starts with 24. The plays follow one to a line, in order.
    TesterPersistence::WriteSolvedLevelPlay("25", 7, 9, {14, 3, 27});
    EXPECT_EQ(Read(folder / "Play Validators" / "24,7,9.txt"), "14\n3\n27\n");
    // A failed write does not keep the next one from happening.
    fs::create_directories(folder / "Play Validators" / "0,1,1.txt");
    // A directory already has the name this write needs, so the file cannot be opened and the
    // error reaches the caller.
    EXPECT_ANY_THROW(TesterPersistence::WriteSolvedLevelPlay("1", 1, 1, {1}));
    TesterPersistence::WriteSolvedLevelPlay("2", 1, 1, {5});
    EXPECT_EQ(Read(folder / "Play Validators" / "1,1,1.txt"), "5\n");
}

TEST_F(TesterFiles, ThePlayLogKeepsTheLinesOfSeveralThreadsWhole)
{
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 4; ++writer)
    {
        writers.emplace_back([writer] {
            for (int line = 0; line < 50; ++line)
                TesterPersistence::WritePlayLog(std::string(200, static_cast<char>('a' + writer)));
        });
    }
    // All writers must have finished before the log is read.
    for (auto& writer : writers)
        writer.join();
    const std::string log = Read(folder / "Play Validators" / "playLog.txt");
    EXPECT_EQ(std::ranges::count(log, '\n'), 200);
    // Each line is 200 equal letters and a line break, 201 characters in all. From the start of a
    // line the first different character must be the break at start + 200; a mixed line would show
    // another letter sooner.
    for (std::size_t start = 0; start < log.size(); start += 201)
        EXPECT_EQ(log.find_first_not_of(log[start], start), start + 200);
}

TEST_F(TesterFiles, TheSheetsAndLogsCountWhatTheyList)
{
    TesterPersistence::WriteDistributionLog({4, 4, 9}, "P", 2, 6, 1);
    // The values come first, as given, and below the rule the number of times each occurs: 4
    // twice, 9 once.
    EXPECT_EQ(Read(folder / "Play Validators" / "Dist 1 P , 2 , 6.txt"), "4\n4\n9\n---------------\n4 = 2\n9 = 1\n");

    LevelSeedData data(6, 3, 0);
    data.AddSeed(6, {.Seed = 0, .SuccessRate = 40});
    data.AddSeed(6, {.Seed = 1, .SuccessRate = 45});
    // This seed has 5 kinds while the level's default is 6. The sheet leaves it out, so the mean
    // is (40 + 45) / 2 = 42.5.
    data.AddSeed(5, {.Seed = 0, .SuccessRate = 99});
    TesterPersistence::WriteSeedComparisonSheet(data, {});
    // The sheet is the only file in its folder, so the first entry is the one wanted; only the
    // start of its name is checked.
    const auto sheets = fs::directory_iterator(folder / "Seed Comparison");
    const fs::path sheet = sheets->path();
    EXPECT_TRUE(sheet.filename().string().starts_with("3  ["));
    EXPECT_EQ(Read(sheet), "0 : 40\n1 : 45\n----------\n42.5\n");
}

TEST_F(TesterFiles, ABlueprintRecordedFromTheBoardListsEachTilesCovers)
{
    auto& recorder = TesterPersistence::BlueprintRecorder::Instance();
    // While Record is off, a new tile is ignored and does not raise an error.
    recorder.CreateNewTileInLevelBlueprint(1);
    EXPECT_TRUE(recorder.LevelTiles().empty());

    recorder.Record = true;
    // The kinds are handed out in the order the tiles are created: 12 to tile 5, 3 to tile 9. A
    // third tile finds none left and throws.
    recorder.PrepareNewLevelToBeRecorded(4, {12, 3});
    recorder.CreateNewTileInLevelBlueprint(5);
    recorder.CreateNewTileInLevelBlueprint(9);
    EXPECT_THROW(recorder.CreateNewTileInLevelBlueprint(11), InvalidOperationException);
    const FakeTile& five = Tile(5);
    const FakeTile& nine = Tile(9);
    const FakeTile& eleven = Tile(11);
    recorder.TryToAddBlockerToLevelBlueprint(five, nine);
    recorder.TryToAddBlockerToLevelBlueprint(five, eleven);
    // Reporting the same cover again raises its count, so 11 is written as "11;2" and 9 as "9;1".
    recorder.TryToAddBlockerToLevelBlueprint(five, eleven);
    // The covered tile must have been recorded. Tile 11 was not, although it may appear as a
    // cover.
    EXPECT_THROW(recorder.TryToAddBlockerToLevelBlueprint(eleven, five), KeyNotFoundException);
    recorder.WriteLevelBlueprint("H", 7);
    EXPECT_EQ(Read(folder / "Level Blueprints" / "H_7.txt"), "5,12|9;1,11;2\n9,3|\n");
    EXPECT_TRUE(recorder.LevelTiles().empty());
    // The recorder outlives this test, so it is switched off again for the others.
    recorder.Record = false;

    EXPECT_EQ(TesterPersistence::GetLevelBlueprints((folder / "Level Blueprints").string()).size(), 1u);
    EXPECT_EQ(TesterPersistence::ParseLevelBlueprintName(" a, b ,c"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TesterFiles, SeedRecordNamesGiveTheirLevelNumbers)
{
    const fs::path records = folder / "records";
    fs::create_directories(records);
    // Only the first name is a record; the ".json.meta" file and the text file must be passed
    // over.
    for (const std::string name : {"3_abc.json", "3_abc.json.meta", "notes.txt"})
        File((records / name).string(), File::Mode::Overwrite).Write("{}");
    const auto names = TesterPersistence::GetLevelJsonsNamesByIndexHack(records.string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.at(3), "abc");

    File((records / "3_def.json").string(), File::Mode::Overwrite).Write("{}");
    // Two records for level 3 leave no single hash to return, so the call throws and does not pick
    // one.
    EXPECT_THROW(TesterPersistence::GetLevelJsonsNamesByIndexHack(records.string()), ArgumentException);
    // Nothing was written for journey J, and a missing record is an empty result, not an error.
    EXPECT_FALSE(TesterPersistence::TryToReadLevelSeedJson("abc", 3, "J").has_value());
}

}
