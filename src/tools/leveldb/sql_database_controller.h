#pragma once

#include "engine/storage/sql_connection.h"
#include "runtime/ordered_map.h"
#include "runtime/task.h"
#include "runtime/time_span.h"
#include "tools/leveldb/database_records.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tumbletile
{
class TilesScriptablesDatabase;
}

namespace Tumbletile::LevelDatabase
{

/// Where the level database lies, from a settings file of the data folder. The password is a secret: nothing logs or
/// shows it, and `Describe` leaves it out.
struct ConnectionSettings
{
    static constexpr std::string_view File = "level_database.json";

    /// A host name, or empty for the socket.
    std::string host = {};
    int port = 3306;
    std::string socket = {};
    std::string database = {};
    std::string user = {};
    std::string password = {};

    /// Throws when the file is missing or cannot be read.
    static ConnectionSettings Load();
    /// Where and as whom, without the password.
    std::string Describe() const;

    void Fields(JsonFields& field);
};

/// The rows of a query, read forwards.
class SqlReader
{
public:
    using Cell = std::optional<std::string>;

    explicit SqlReader(std::vector<std::vector<Cell>> rows) : _rows(std::move(rows)) {}

    /// Moves to the next row; false after the last.
    bool Read();
    bool IsDBNull(int column) const;
    /// Throws for a null or for text that is no number.
    int GetInt32(int column) const;
    /// Throws for a null.
    const std::string& GetString(int column) const;
    void Close() { _rows.clear(); }

private:
    const Cell& At(int column) const;

    std::vector<std::vector<Cell>> _rows;
    std::size_t _next = 0;
};

/// How many times an operation is tried, and how long it waits after each failure.
struct RetryPolicy
{
    int attempts = 10;
    TimeSpan delay = TimeSpan::FromMilliseconds(1000);
};

/// The client of the level database: one connection, used by one caller at a time, for the levels, tags and tiles
/// tables. Every value travels bound to its statement. The blocking forms run on the caller's thread; the tasks run
/// them on a worker.
class SqlDatabaseController
{
public:
    static constexpr std::string_view LevelsTable = "levels";
    static constexpr std::string_view TagsTable = "tags";
    static constexpr std::string_view TilesTable = "tiles";

    explicit SqlDatabaseController(ConnectionSettings settings);
    SqlDatabaseController(const SqlDatabaseController&) = delete;
    SqlDatabaseController& operator=(const SqlDatabaseController&) = delete;
    ~SqlDatabaseController();

    RetryPolicy readerRetries = {};
    RetryPolicy scalarRetries = {.attempts = 10, .delay = TimeSpan::FromMilliseconds(500)};
    /// The pause after each statement of a migration or a synchronisation.
    TimeSpan writePause = TimeSpan::FromMilliseconds(5);

    /// What a migration or a synchronisation wrote, and how many of its statements failed every attempt.
    struct WriteReport
    {
        int statements = 0;
        int failed = 0;

        bool Succeeded() const { return failed == 0; }
    };

    WriteReport MigrateLevelToSqlDatabase(const DatabaseLevel& databaseLevel);
    WriteReport SetTilesInDatabase(const TilesScriptablesDatabase& tilesScriptablesDatabase);
    WriteReport SetTagsInDatabase(const TilesScriptablesDatabase& tilesScriptablesDatabase);
    /// Throw when no reader comes back.
    OrderedMap<int, std::pair<std::optional<std::string>, std::optional<std::string>>> GetTilesFromDatabase();
    OrderedMap<int, std::string> GetTags();

    void CheckReinitializeConnection();
    /// False when every attempt failed.
    bool ExecuteScalar(const SqlQuery& query);
    /// None after the last failed attempt.
    std::optional<SqlReader> ExecuteReader(const SqlQuery& query);

    // The same on a worker; the task ends on the main thread.
    static Task<WriteReport> MigrateLevelToSqlDatabaseAsync(std::shared_ptr<SqlDatabaseController> client,
                                                            DatabaseLevel databaseLevel);
    static Task<WriteReport> SetTilesInDatabaseAsync(std::shared_ptr<SqlDatabaseController> client,
                                                     Ref<TilesScriptablesDatabase> tiles);
    static Task<WriteReport> SetTagsInDatabaseAsync(std::shared_ptr<SqlDatabaseController> client,
                                                    Ref<TilesScriptablesDatabase> tiles);

private:
    struct Connection;

    void Open();
    void Close();
    /// Gives nothing once every attempt has failed.
    template <class Action>
    auto WithRetries(const RetryPolicy& policy, std::string_view kind, Action action)
        -> std::optional<decltype(action())>;
    bool Write(const SqlQuery& query, WriteReport& report);

    ConnectionSettings _settings;
    std::unique_ptr<Connection> _connection;
    /// One caller at a time: the connection never serves two threads at once.
    std::recursive_mutex _mutex;
};

}
