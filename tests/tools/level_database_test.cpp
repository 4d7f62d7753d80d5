/*
 * Runs the level database's client against a real server: levels, tags and tiles are written and
 * read back, several threads share one controller, and the server is stopped, restarted or made to
 * refuse. The server's administrator prepares states that the client itself would not produce, and
 * the recorded log shows how often a statement was tried. The last two tests go through the game's
 * tester scene instead, once with a settings file and once without.
 */
#include "engine/assets/json_asset.h"
#include "engine/storage/data_folder.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "tile_match/level_data/journeys/layered_progression.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tools/database_server.h"

#include <chrono>
#include <thread>

namespace Tumbletile::LevelDatabase
{

namespace
{

using Clock = std::chrono::steady_clock;

// Each test gets a server and a client of its own. The server must be declared first: the client
// is built from its settings, and members are destroyed in reverse, so the client goes while the
// server still runs.
class LevelDatabaseTest : public EngineTest
{
protected:
    DatabaseServer server;
    SqlDatabaseController client{server.Settings()};

    static std::vector<DatabaseLevel> TestedLevels()
    {
        DataAssets::Progression progression;
        Assets::LoadInto("levels/tested_progression.json", progression);
        std::vector<DatabaseLevel> levels;
        for (const auto& level : progression.levels)
        {
            DatabaseLevel row;
            LevelScriptableExtensions::ToRecoverLevelDatabase(row, *level, "tested");
            row.lastModifiedBy = "Tester";
            levels.push_back(std::move(row));
        }
        // Both kinds of quote would break a statement that pasted the name into its text, so this
        // level shows that names arrive intact.
        levels.front().levelName = "O'Brien's \"Tower\"";
        return levels;
    }

    // Gives -1 when the query yields no reader or no row, which cannot be mistaken for an empty
    // table. The table's name goes into the text because SQL takes parameters only for values.
    int Count(std::string_view table)
    {
        auto reader = client.ExecuteReader({Format("SELECT COUNT(*) FROM {0}", table)});
        return reader && reader->Read() ? reader->GetInt32(0) : -1;
    }
};

}

TEST_F(LevelDatabaseTest, TheTestedLevelsTagsAndTilesGoInAndComeBackUnchanged)
{
    const auto levels = TestedLevels();
    for (const DatabaseLevel& level : levels)
        EXPECT_TRUE(client.MigrateLevelToSqlDatabase(level).Succeeded());

    // The last level is found again by its own id, stored in firebase_old_id. The numbers passed
    // to the getters below are positions in this column list, so a column added in the middle
    // shifts them.
    auto reader = client.ExecuteReader({"SELECT hash, level_name, total_tiles, layers_count, layers, width, height, "
                                        "date_created, modified_by, level_boundaries, thumbnail FROM levels "
                                        "WHERE firebase_old_id = ? ORDER BY id",
                                        {levels.back().levelID}});
    ASSERT_TRUE(reader && reader->Read());
    const SqlDatabaseLevel expected = SqlDatabaseLevel::From(levels.back());
    EXPECT_EQ(reader->GetString(0), expected.hash);
    EXPECT_EQ(reader->GetInt32(2), expected.TotalTiles());
    EXPECT_EQ(reader->GetInt32(3), static_cast<int>(expected.layers.size()));
    const std::string layers = reader->GetString(4);
    // The column comes back as a string and is turned into bytes for decoding. Layouts and
    // positions are compared after decoding, not as stored bytes.
    const auto stored = SqlDatabaseLayers::DeserializeLayers({layers.begin(), layers.end()});
    ASSERT_EQ(stored.size(), expected.layers.size());
    for (std::size_t layer = 0; layer < stored.size(); ++layer)
    {
        EXPECT_EQ(stored[layer].layout, expected.layers[layer].layout);
        EXPECT_EQ(stored[layer].position.y, expected.layers[layer].position.y);
    }
    EXPECT_EQ(reader->GetInt32(5), expected.width);
    EXPECT_EQ(reader->GetString(7), expected.dateCreated.ToString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(reader->GetString(8), "Tester");
    const std::string boundaries = reader->GetString(9);
    EXPECT_EQ(SqlDatabaseLayers::DeserializeBoundaries({boundaries.begin(), boundaries.end()}).GetHashString(),
              expected.levelBoundaries.GetHashString());
    EXPECT_EQ(reader->GetString(10), levels.back().thumbnail);

    // Ordered by id, the first row is the level that was written first, the one with quotes in its
    // name.
    auto first = client.ExecuteReader({"SELECT level_name FROM levels ORDER BY id"});
    ASSERT_TRUE(first && first->Read());
    EXPECT_EQ(first->GetString(0), levels.front().levelName);

    const auto& tiles = *TilesScriptablesDatabase::Get();
    // The second run meets rows that are already there. It must succeed too, and the sizes checked
    // below show that it added no duplicates.
    for (int run = 0; run < 2; ++run)
    {
        EXPECT_TRUE(client.SetTagsInDatabase(tiles).Succeeded());
        EXPECT_TRUE(client.SetTilesInDatabase(tiles).Succeeded());
    }
    const auto tags = client.GetTags();
    EXPECT_EQ(tags.size(), tiles.TileGroups().size());
    const std::vector<std::string> names = tags.Values();
    for (const auto& [group, kinds] : tiles.TileGroups())
        EXPECT_TRUE(std::ranges::find(names, std::string(EnumName(group))) != names.end()) << EnumName(group);
    const auto rows = client.GetTilesFromDatabase();
    EXPECT_EQ(rows.size(), tiles.normalTiles.size() + tiles.specialTiles.size());
    for (const auto& tile : tiles.normalTiles)
        EXPECT_EQ(rows.at(tile->id).first, tile->Name());
}

TEST_F(LevelDatabaseTest, CallersOnSeveralThreadsTakeTurnsOnTheOneConnection)
{
    EXPECT_TRUE(client.SetTagsInDatabase(*TilesScriptablesDatabase::Get()).Succeeded());
    LogRecorder log;
    std::vector<std::thread> callers;
    // Atomic because all four threads add to it; a plain integer would lose counts.
    std::atomic<int> complete = 0;
    for (int caller = 0; caller < 4; ++caller)
    {
        callers.emplace_back([&] {
            // A read counts only if it returns every tag, so 4 callers with 20 reads each must
            // reach 80.
            for (int read = 0; read < 20; ++read)
                complete += client.GetTags().size() == TilesScriptablesDatabase::Get()->TileGroups().size() ? 1 : 0;
        });
    }
    for (auto& caller : callers)
        caller.join();
    EXPECT_EQ(complete, 80);
    // A retry could hide a clash between two callers behind a complete result, so the log must
    // show no failed read either.
    EXPECT_EQ(log.Count("My Sql Reader failed"), 0);
}

TEST_F(LevelDatabaseTest, ATagThatIsThereIsUpdatedAndTheRestInserted)
{
    // Id 4 is the tag that the later write has to update. The row without a name makes reading the
    // tags throw, and it is deleted again before the write.
    server.Administer("INSERT INTO levels.tags (id, tag_name) VALUES (4, 'China'), (9, NULL);");
    EXPECT_THROW(client.GetTags(), InvalidCastException);
    server.Administer("DELETE FROM levels.tags WHERE id = 9;");

    TilesScriptablesDatabase themes;
    for (const TileGroup group : {TileGroup::Food, TileGroup::China, TileGroup::Sea})
    {
        auto tile = std::make_shared<TileScriptable>();
        tile->tileGroup = group;
        tile->id = static_cast<int>(group) + 1;
        themes.normalTiles.push_back(tile);
    }
    themes.OnEnable();
    const auto report = client.SetTagsInDatabase(themes);
    // Three groups make three statements: one updates the row with id 4 and two insert. One row
    // before plus two new ones gives the three tags counted below.
    EXPECT_EQ(report.statements, 3);
    const auto tags = client.GetTags();
    EXPECT_EQ(tags.at(4), "China");
    EXPECT_EQ(tags.size(), 3u);
}

TEST_F(LevelDatabaseTest, ReadsAndWritesRetryWhileTheServerIsDown)
{
    client.MigrateLevelToSqlDatabase(TestedLevels().front());
    LogRecorder log;
    // The server is down from before the call until some seconds into it.
    const auto downFor = [&](std::chrono::milliseconds pause) {
        server.Stop();
        return std::thread([&, pause] {
            std::this_thread::sleep_for(pause);
            server.Start();
        });
    };

    std::thread restart = downFor(std::chrono::milliseconds(2500));
    const auto started = Clock::now();
    // No tags were ever written in this test, so an empty result is correct. The elapsed time and
    // the log show that the read waited for the server instead of giving up.
    EXPECT_EQ(client.GetTags().size(), 0u);
    EXPECT_GE(Clock::now() - started, std::chrono::seconds(2));
    // The thread must be finished before the server is stopped again, since Start and Stop change
    // the same process id without a lock.
    restart.join();
    EXPECT_GE(log.Count("My Sql Reader failed, retrying."), 2);

    std::thread again = downFor(std::chrono::milliseconds(1500));
    EXPECT_TRUE(client.MigrateLevelToSqlDatabase(TestedLevels().back()).Succeeded());
    again.join();
    EXPECT_GE(log.Count("My Sql Scalar failed, retrying."), 2);
    // One level was written before the outage and one during it, so a total of two shows that the
    // retries left no duplicate row.
    EXPECT_EQ(Count("levels"), 2);
}

TEST_F(LevelDatabaseTest, AWrongPasswordFailsTheReadsAfterTenTries)
{
    ConnectionSettings wrong = server.Settings();
    wrong.password = "not the password";
    SqlDatabaseController refused(wrong);
    LogRecorder log;
    const auto started = Clock::now();
    EXPECT_THROW(refused.GetTags(), InvalidOperationException);
    // The lower bound shows that the tries are spread over time and not made in one burst.
    EXPECT_GE(Clock::now() - started, std::chrono::seconds(9));
    // The tenth failure is logged as a retry too, so ten such lines come with a single line about
    // giving up.
    EXPECT_EQ(log.Count("My Sql Reader failed, retrying."), 10);
    EXPECT_EQ(log.Count("My Sql Reader failed 10 times. Aborting"), 1);
    // Neither the log of the failures nor the description of the settings may reveal the password.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("not the password"), std::string::npos) << line;
    EXPECT_EQ(wrong.Describe().find("not the password"), std::string::npos);
}

TEST_F(LevelDatabaseTest, AStatementThatAlwaysFailsIsReportedAndTheNextOneRuns)
{
    // Without its table the insert fails on every try, while the other tables stay usable for the
    // last check.
    server.Administer("DROP TABLE levels.levels;");
    LogRecorder log;
    const auto report = client.MigrateLevelToSqlDatabase(TestedLevels().front());
    EXPECT_FALSE(report.Succeeded());
    // The report counts the statement once, not its ten tries.
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(log.Count("My Sql Scalar failed 10 times. Aborting"), 1);
    EXPECT_TRUE(client.SetTagsInDatabase(*TilesScriptablesDatabase::Get()).Succeeded());
}

}

namespace Tumbletile::LevelDatabase
{

namespace
{

// The fixture holds no server, because only one of its two tests needs one.
class TesterMigrationTest : public GameTest
{
};

}

TEST_F(TesterMigrationTest, TheTesterWritesItsLevelsIntoTheDatabaseOfItsSettings)
{
    DatabaseServer server;
    const ConnectionSettings settings = server.Settings();
    Options().launch.scene = "tester";
    // The file has to exist before the tap on Migrate. Doubled braces in the pattern stand for
    // literal ones in the JSON.
    DataFolder::Write(std::string(ConnectionSettings::File),
                      Format(R"({{"socket": "{0}", "database": "{1}", "user": "{2}", "password": "{3}"}})",
                             settings.socket, settings.database, settings.user, "a 'quoted' test password"));
    LaunchGame();
    Tap("Migrate");
    Until("12 levels, the themes and the kinds written; 0 statements failed");
    // A separate client reads the database directly, so the result does not rest on the message
    // the game shows.
    SqlDatabaseController client(settings);
    EXPECT_EQ(client.GetTags().size(), TilesScriptablesDatabase::Get()->TileGroups().size());
    auto levels = client.ExecuteReader({"SELECT COUNT(*) FROM levels"});
    ASSERT_TRUE(levels && levels->Read());
    EXPECT_EQ(levels->GetInt32(0), 12);
}

TEST_F(TesterMigrationTest, WithoutSettingsNothingIsWritten)
{
    // No settings file is written here and no server is made, so the tap must end in the message
    // about the missing file.
    Options().launch.scene = "tester";
    LaunchGame();
    Tap("Migrate");
    Until("Not written: The level database has no settings: level_database.json is missing.");
    TakeUncaught();
}

}
