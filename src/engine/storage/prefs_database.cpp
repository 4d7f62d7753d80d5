/*
 * Keeps the `prefs` and `records` tables of one SQLite file and exchanges them with the caller as
 * maps of rows. The constructor checks the file before anything writes to it, `Load` reads both
 * tables, and `Apply` writes a set of changes in one transaction, which `Flush` can then push to
 * the disk. SQL runs through `Execute` or through a short-lived `Statement`, and `Check` turns
 * result codes into the exceptions that tell a damaged file from one that cannot be used just now.
 */
#include "engine/storage/prefs_database.h"

#include "runtime/shared_library.h"

#include <sqlite3.h>

namespace Tumbletile
{

namespace
{

/// The database library's functions. It is loaded by the store's first opening, on the thread that opens it, rather
/// than with the program: looking up its 1 600 references held up every start, before `main`, by half a millisecond.
struct Sqlite : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    // Only the types come from the header here, so nothing refers to the library when the program
    // is linked.
    Function<decltype(sqlite3_bind_double)> bindDouble{this, "sqlite3_bind_double"};
    Function<decltype(sqlite3_bind_int64)> bindInt64{this, "sqlite3_bind_int64"};
    Function<decltype(sqlite3_bind_text64)> bindText64{this, "sqlite3_bind_text64"};
    Function<decltype(sqlite3_busy_timeout)> busyTimeout{this, "sqlite3_busy_timeout"};
    Function<decltype(sqlite3_close)> close{this, "sqlite3_close"};
    Function<decltype(sqlite3_column_bytes)> columnBytes{this, "sqlite3_column_bytes"};
    Function<decltype(sqlite3_column_double)> columnDouble{this, "sqlite3_column_double"};
    Function<decltype(sqlite3_column_int64)> columnInt64{this, "sqlite3_column_int64"};
    Function<decltype(sqlite3_column_text)> columnText{this, "sqlite3_column_text"};
    Function<decltype(sqlite3_column_type)> columnType{this, "sqlite3_column_type"};
    Function<decltype(sqlite3_db_config)> databaseConfig{this, "sqlite3_db_config"};
    Function<decltype(sqlite3_errstr)> errorText{this, "sqlite3_errstr"};
    Function<decltype(sqlite3_exec)> execute{this, "sqlite3_exec"};
    Function<decltype(sqlite3_file_control)> fileControl{this, "sqlite3_file_control"};
    Function<decltype(sqlite3_finalize)> finalize{this, "sqlite3_finalize"};
    Function<decltype(sqlite3_free)> free{this, "sqlite3_free"};
    Function<decltype(sqlite3_open)> open{this, "sqlite3_open"};
    Function<decltype(sqlite3_prepare_v2)> prepare{this, "sqlite3_prepare_v2"};
    Function<decltype(sqlite3_reset)> reset{this, "sqlite3_reset"};
    Function<decltype(sqlite3_serialize)> serialize{this, "sqlite3_serialize"};
    Function<decltype(sqlite3_step)> step{this, "sqlite3_step"};
};

/// Loads the library once. Throws `IOException` when it is missing.
const Sqlite& TheSqlite()
{
    // It loads beside SDL's video, which loads a library of its own as it starts and would wait for this one.
    return FunctionsOf<Sqlite>("libsqlite3.so.0", SharedLibrary::Lookup::OwnFirst);
}

}

/// One prepared statement of a `PrefsDatabase`.
class PrefsDatabase::Statement
{
public:
    // When `prepare` fails, SQLite leaves the statement null, so nothing leaks although the
    // destructor does not run. A statement has to go before its database does, because SQLite
    // refuses to close a connection that still has statements.
    Statement(const PrefsDatabase& database, const std::string& sql) : _database(database)
    {
        _database.Check(TheSqlite().prepare(database._connection.get(), sql.c_str(), -1, &_statement, nullptr));
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { TheSqlite().finalize(_statement); }

    /// False when there are no more rows.
    bool Step() { return _database.Check(TheSqlite().step(_statement)) == SQLITE_ROW; }

    // Binds the parameters from left to right to places 1, 2 and so on, then runs the statement.
    // `put.Run(key, typed)` binds the key to the first "?" and the value to the second.
    template <class... Parameters>
    void Run(const Parameters&... parameters)
    {
        int index = 0;
        (_database.Check(Bind(++index, parameters)), ...);
        Step();
        // SQLite rejects new bindings on a statement that has been stepped and not reset, so the
        // next row's `Run` depends on this.
        TheSqlite().reset(_statement);
    }

    std::string Text(int column)
    {
        // The text is asked for before its length, because that call may convert the value and so
        // change its size. The length keeps any zero bytes inside the text.
        const auto* text = reinterpret_cast<const char*>(TheSqlite().columnText(_statement, column));
        return text ? std::string(text, TheSqlite().columnBytes(_statement, column)) : std::string();
    }

    sqlite3_stmt* Raw() const { return _statement; }

    std::optional<Prefs::Value> Value(int column)
    {
        // The type is that of the stored value, not of the column. The `value` column is declared
        // without one, so SQLite converts nothing: 3 comes back as an integer and 3.0 as a double.
        switch (TheSqlite().columnType(_statement, column))
        {
        case SQLITE_INTEGER:
            return std::int64_t{TheSqlite().columnInt64(_statement, column)};
        case SQLITE_FLOAT:
            return TheSqlite().columnDouble(_statement, column);
        case SQLITE_NULL:
            return std::nullopt;
        default:
            return Text(column);
        }
    }

private:
    int Bind(int index, std::int64_t value) { return TheSqlite().bindInt64(_statement, index, value); }
    int Bind(int index, double value) { return TheSqlite().bindDouble(_statement, index, value); }

    int Bind(int index, const std::string& value)
    {
        // `SQLITE_STATIC` means that SQLite keeps the pointer and makes no copy. The string must
        // stay unchanged until the statement has run, which the references held by `Run` ensure.
        return TheSqlite().bindText64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    const PrefsDatabase& _database;
    sqlite3_stmt* _statement = nullptr;
};

PrefsDatabase::PrefsDatabase(std::string path) : _path(std::move(path)), _connection(nullptr, TheSqlite().close)
{
    sqlite3* connection = nullptr;
    const int result = TheSqlite().open(_path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, and it needs closing too. So
    // it gets its owner before `Check` may throw.
    _connection.reset(connection);
    Check(result);
    // A locked database is tried again for up to 50 milliseconds before the call fails as busy.
    TheSqlite().busyTimeout(connection, 50);

    // Closing would otherwise merge the write-ahead log into a file that turns out to be damaged.
    TheSqlite().databaseConfig(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Opening alone does not read the contents, so this is where a damaged file first shows.
    CheckIntegrity();
    TheSqlite().databaseConfig(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // These statements may write, so they follow the check. With `synchronous = NORMAL` a commit
    // to the write-ahead log does not normally wait for the disk, which is why `Flush` exists.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
            "CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, value)");
}

PrefsDatabase::Tables PrefsDatabase::Load()
{
    return {.prefs = LoadTable("prefs"), .records = LoadTable("records")};
}

void PrefsDatabase::Apply(const Tables& changes)
{
    if (changes.prefs.empty() && changes.records.empty())
        return;
    try
    {
        // Takes the write lock at once, so that a busy database fails here and not halfway through
        // the rows.
        Execute("BEGIN IMMEDIATE");
        ApplyToTable("prefs", changes.prefs);
        ApplyToTable("records", changes.records);
        Execute("COMMIT");
        _hasUnflushedChanges = true;
    }
    catch (const StorageException&)
    {
        // The result is ignored on purpose: there may be no transaction left to undo, and an
        // exception from here would replace the one that tells the cause.
        TheSqlite().execute(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::Flush()
{
    if (!_hasUnflushedChanges)
        return;
    // Syncs the log file itself, without merging it into the database. The flag is cleared only
    // afterwards, so a failed sync is tried again by the next call.
    sqlite3_file* log = nullptr;
    Check(TheSqlite().fileControl(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log));
    if (log && log->pMethods)
        Check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL));
    _hasUnflushedChanges = false;
}

std::string PrefsDatabase::Copy()
{
    CheckIntegrity();
    sqlite3_int64 size = 0;
    // SQLite allocated these bytes, so its own `free` must release them, also when making the
    // string throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        TheSqlite().serialize(_connection.get(), "main", &size, 0), TheSqlite().free);
    Check(bytes ? SQLITE_OK : SQLITE_NOMEM);
    return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
}

void PrefsDatabase::StartLog()
{
    sqlite3_file* log = nullptr;
    sqlite3_int64 size = -1;
    Check(TheSqlite().fileControl(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log));
    // Goes on only when the log is open and its size is exactly 0; a log with content has been
    // started already.
    if (log == nullptr || log->pMethods == nullptr || log->pMethods->xFileSize(log, &size) != SQLITE_OK || size != 0)
        return;
    // The first commit to an empty log waits for the disk twice, for the log's header and for the folder of a new
    // file. Writing the file's header as it is, with its version number unchanged, makes it commit.
    Statement version(*this, "PRAGMA user_version");
    version.Step();
    const std::int64_t number = TheSqlite().columnInt64(version.Raw(), 0);
    Execute("PRAGMA user_version = " + std::to_string(number));
}

void PrefsDatabase::Execute(const std::string& sql)
{
    Check(TheSqlite().execute(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void PrefsDatabase::CheckIntegrity()
{
    // The argument 1 stops the check at the first problem. A sound file gives one row, "ok";
    // anything else is reported as corruption.
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok")
        Check(SQLITE_CORRUPT);
}

PrefsDatabase::Rows PrefsDatabase::LoadTable(const std::string& table)
{
    Rows rows;
    Statement select(*this, "SELECT key, value FROM " + table);
    while (select.Step())
    {
        // A row with a null value is left out, since in `Rows` a key without a value stands for a
        // deletion.
        if (auto value = select.Value(1))
            rows.emplace(select.Text(0), std::move(value));
    }
    return rows;
}

void PrefsDatabase::ApplyToTable(const std::string& table, const Rows& changes)
{
    // Both statements are prepared once and reused for each row. The changes {a: 5, b: no value}
    // store a and delete b; deleting an absent key does nothing.
    Statement put(*this, "INSERT OR REPLACE INTO " + table + "(key, value) VALUES (?, ?)");
    Statement remove(*this, "DELETE FROM " + table + " WHERE key = ?");
    for (const auto& [key, value] : changes)
    {
        if (value)
            std::visit([&](const auto& typed) { put.Run(key, typed); }, *value);
        else
            remove.Run(key);
    }
}

int PrefsDatabase::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const std::string message = "Cannot use " + _path + ": " + TheSqlite().errorText(result);

    // The statements are fixed, so a plain error means that the file's format or tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedDatabaseException(message);
    // Other failures, such as a busy database or a full disk, must not count as damage, because
    // `PrefsFiles` sets a damaged file aside.
    throw StorageException(message);
}

}
