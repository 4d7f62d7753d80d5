#include "tools/leveldb/sql_database_controller.h"

#include "engine/host/application.h"
#include "engine/storage/file.h"
#include "foundation/logging/debug.h"
#include "runtime/jobs.h"
#include "runtime/json_record.h"
#include "runtime/parse.h"
#include "tile_match/level_data/tiles_scriptables_database.h"

#include <mysql.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace Tumbletile::LevelDatabase
{

namespace
{

constexpr std::string_view DatePattern = "yyyy-MM-dd H:mm:ss";
constexpr unsigned ConnectTimeoutSeconds = 5;

/// A failure of the server or of a statement, with the server's own message.
class SqlException : public Exception
{
public:
    using Exception::Exception;
};

void Sleep(TimeSpan span)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<std::int64_t>(span.TotalSeconds() * 1000)));
}

/// A prepared statement, closed with this object.
class Statement
{
public:
    Statement(MYSQL* connection, const SqlQuery& query) : _owned(mysql_stmt_init(connection)), _statement(_owned.get())
    {
        if (_statement == nullptr)
            throw SqlException(mysql_error(connection));
        if (mysql_stmt_prepare(_statement, query.text.data(), query.text.size()) != 0)
            Fail();
        if (mysql_stmt_param_count(_statement) != query.values.size())
            throw SqlException(Format("The statement has {0} values bound, and asks for {1}.", query.values.size(),
                                      mysql_stmt_param_count(_statement)));
        Bind(query.values);
        if (mysql_stmt_execute(_statement) != 0)
            Fail();
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() = default;

    std::vector<std::vector<SqlReader::Cell>> Rows()
    {
        MYSQL_RES* metadata = mysql_stmt_result_metadata(_statement);
        if (metadata == nullptr)
            return {};
        const unsigned columns = mysql_num_fields(metadata);
        const my_bool updateMaxLength = 1;
        mysql_stmt_attr_set(_statement, STMT_ATTR_UPDATE_MAX_LENGTH, &updateMaxLength);
        if (mysql_stmt_store_result(_statement) != 0)
        {
            mysql_free_result(metadata);
            Fail();
        }
        const MYSQL_FIELD* fields = mysql_fetch_fields(metadata);
        std::vector<std::vector<char>> buffers(columns);
        std::vector<unsigned long> lengths(columns);
        std::vector<my_bool> nulls(columns);
        std::vector<MYSQL_BIND> binds(columns);
        for (unsigned column = 0; column < columns; ++column)
        {
            buffers[column].resize(std::max<unsigned long>(fields[column].max_length, 64) + 1);
            binds[column].buffer_type = MYSQL_TYPE_STRING;
            binds[column].buffer = buffers[column].data();
            binds[column].buffer_length = buffers[column].size();
            binds[column].length = &lengths[column];
            binds[column].is_null = &nulls[column];
        }
        mysql_free_result(metadata);
        if (mysql_stmt_bind_result(_statement, binds.data()) != 0)
            Fail();

        std::vector<std::vector<SqlReader::Cell>> rows;
        while (true)
        {
            const int fetched = mysql_stmt_fetch(_statement);
            if (fetched == MYSQL_NO_DATA)
                break;
            if (fetched == 1)
                Fail();
            auto& row = rows.emplace_back();
            for (unsigned column = 0; column < columns; ++column)
            {
                if (nulls[column])
                    row.emplace_back();
                else
                    row.emplace_back(std::string(buffers[column].data(), lengths[column]));
            }
        }
        return rows;
    }

private:
    void Bind(const std::vector<SqlValue>& values)
    {
        _binds.resize(values.size());
        _numbers.resize(values.size());
        for (std::size_t place = 0; place < values.size(); ++place)
        {
            MYSQL_BIND& bind = _binds[place];
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::nullptr_t>)
                        bind.buffer_type = MYSQL_TYPE_NULL;
                    else if constexpr (std::is_same_v<T, int>)
                    {
                        _numbers[place] = value;
                        bind.buffer_type = MYSQL_TYPE_LONG;
                        bind.buffer = &_numbers[place];
                    }
                    else
                    {
                        bind.buffer_type = std::is_same_v<T, std::string> ? MYSQL_TYPE_STRING : MYSQL_TYPE_BLOB;
                        bind.buffer = const_cast<typename T::value_type*>(value.data());
                        bind.buffer_length = value.size();
                    }
                },
                values[place]);
        }
        if (!_binds.empty() && mysql_stmt_bind_param(_statement, _binds.data()) != 0)
            Fail();
    }

    [[noreturn]] void Fail() const { throw SqlException(mysql_stmt_error(_statement)); }

    struct Closer
    {
        void operator()(MYSQL_STMT* statement) const { mysql_stmt_close(statement); }
    };

    /// Closed also when the constructor throws.
    std::unique_ptr<MYSQL_STMT, Closer> _owned;
    MYSQL_STMT* _statement;
    std::vector<MYSQL_BIND> _binds;
    std::vector<int> _numbers;
};

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

}

struct SqlDatabaseController::Connection
{
    MYSQL* handle = nullptr;

    ~Connection()
    {
        if (handle != nullptr)
            mysql_close(handle);
    }
};

ConnectionSettings ConnectionSettings::Load()
{
    const std::string path = PathInside(Application::DataPath(), File);
    if (!std::filesystem::exists(path))
        throw IOException(Format("The level database has no settings: {0} is missing.", File));
    try
    {
        return FromJsonText<ConnectionSettings>(Tumbletile::File(path, Tumbletile::File::Mode::Read).ReadAll(),
                                                JsonMode::Strict);
    }
    catch (const JsonException& error)
    {
        throw JsonException(error.Problem(), std::string(File) + ": " + error.Path());
    }
}

std::string ConnectionSettings::Describe() const
{
    const std::string where = host.empty() ? "socket " + socket : Format("{0}:{1}", host, port);
    return Format("{0} on {1} as {2}", database, where, user);
}

void ConnectionSettings::Fields(JsonFields& field)
{
    field("host", host);
    field("port", port);
    field("socket", socket);
    field("database", database);
    field("user", user);
    field("password", password);
}

bool SqlReader::Read()
{
    if (_next >= _rows.size())
        return false;
    ++_next;
    return true;
}

const SqlReader::Cell& SqlReader::At(int column) const
{
    if (_next == 0)
        throw InvalidOperationException("The reader has not been moved to a row.");
    return _rows.at(_next - 1).at(static_cast<std::size_t>(column));
}

bool SqlReader::IsDBNull(int column) const
{
    return !At(column).has_value();
}

int SqlReader::GetInt32(int column) const
{
    return Parse<int>(GetString(column));
}

const std::string& SqlReader::GetString(int column) const
{
    const Cell& cell = At(column);
    if (!cell)
        throw InvalidCastException(Format("Column {0} is null.", column));
    return *cell;
}

SqlDatabaseController::SqlDatabaseController(ConnectionSettings settings) : _settings(std::move(settings)) {}

SqlDatabaseController::~SqlDatabaseController() = default;

void SqlDatabaseController::Open()
{
    static std::once_flag library;
    std::call_once(library, [] { mysql_library_init(0, nullptr, nullptr); });

    auto connection = std::make_unique<Connection>();
    connection->handle = mysql_init(nullptr);
    if (connection->handle == nullptr)
        throw SqlException("The database client has no memory for a connection.");
    mysql_options(connection->handle, MYSQL_OPT_CONNECT_TIMEOUT, &ConnectTimeoutSeconds);
    const bool bySocket = _settings.host.empty();
    const unsigned protocol = bySocket ? MYSQL_PROTOCOL_SOCKET : MYSQL_PROTOCOL_TCP;
    mysql_options(connection->handle, MYSQL_OPT_PROTOCOL, &protocol);
    if (mysql_real_connect(connection->handle, bySocket ? nullptr : _settings.host.c_str(), _settings.user.c_str(),
                           _settings.password.c_str(), _settings.database.c_str(),
                           bySocket ? 0 : static_cast<unsigned>(_settings.port),
                           bySocket ? _settings.socket.c_str() : nullptr, 0) == nullptr)
        throw SqlException(mysql_error(connection->handle));
    _connection = std::move(connection);
}

void SqlDatabaseController::Close()
{
    _connection.reset();
}

void SqlDatabaseController::CheckReinitializeConnection()
{
    std::scoped_lock lock(_mutex);
    if (_connection && mysql_ping(_connection->handle) == 0)
        return;
    Close();
    Open();
}

template <class Action>
auto SqlDatabaseController::WithRetries(const RetryPolicy& policy, std::string_view kind, Action action)
    -> std::optional<decltype(action())>
{
    std::scoped_lock lock(_mutex);
    int failures = 0;
    while (true)
    {
        try
        {
            CheckReinitializeConnection();
            return action();
        }
        catch (const Exception& error)
        {
            Debug::LogWarning(Format("My Sql {0} failed, retrying.", kind) + error.what());
            ++failures;
            Sleep(policy.delay);
            if (failures < policy.attempts)
                continue;
            Debug::LogError(Format("My Sql {0} failed {1} times. Aborting", kind, failures));
            return std::nullopt;
        }
    }
}

std::optional<SqlReader> SqlDatabaseController::ExecuteReader(const SqlQuery& query)
{
    return WithRetries(readerRetries, "Reader",
                       [&] { return SqlReader(Statement(_connection->handle, query).Rows()); });
}

bool SqlDatabaseController::ExecuteScalar(const SqlQuery& query)
{
    // A statement that failed every attempt is reported; the operation goes on with its next one.
    return WithRetries(scalarRetries, "Scalar",
                       [&] {
                           Statement statement(_connection->handle, query);
                           return true;
                       })
        .has_value();
}

bool SqlDatabaseController::Write(const SqlQuery& query, WriteReport& report)
{
    ++report.statements;
    const bool written = ExecuteScalar(query);
    if (!written)
        ++report.failed;
    Sleep(writePause);
    return written;
}

OrderedMap<int, std::string> SqlDatabaseController::GetTags()
{
    std::scoped_lock lock(_mutex);
    auto reader = ExecuteReader({Format("SELECT id, tag_name FROM {0}", TagsTable)});
    if (!reader)
        throw InvalidOperationException("The tags could not be read.");
    OrderedMap<int, std::string> tags;
    while (reader->Read())
        tags.Set(reader->GetInt32(0), reader->GetString(1));
    reader->Close();
    return tags;
}

OrderedMap<int, std::pair<std::optional<std::string>, std::optional<std::string>>> SqlDatabaseController::
    GetTilesFromDatabase()
{
    std::scoped_lock lock(_mutex);
    auto reader = ExecuteReader({Format("SELECT id, tile_name, tile_filename FROM {0}", TilesTable)});
    if (!reader)
        throw InvalidOperationException("The tiles could not be read.");
    OrderedMap<int, std::pair<std::optional<std::string>, std::optional<std::string>>> tiles;
    const auto cell = [&](int column) {
        return reader->IsDBNull(column) ? std::nullopt : std::optional(reader->GetString(column));
    };
    while (reader->Read())
        tiles.Set(reader->GetInt32(0), {cell(1), cell(2)});
    reader->Close();
    return tiles;
}

SqlDatabaseController::WriteReport SqlDatabaseController::SetTagsInDatabase(
    const TilesScriptablesDatabase& tilesScriptablesDatabase)
{
    std::scoped_lock lock(_mutex);
    const auto tags = GetTags();
    WriteReport report;
    for (const auto& [group, tiles] : tilesScriptablesDatabase.TileGroups())
    {
        const std::string name(EnumName(group));
        const auto tag = std::ranges::find(tags, name, [](const auto& entry) { return entry.second; });
        if (tag != tags.end())
            Write({Format("UPDATE {0} SET tag_name = ? WHERE id = ?", TagsTable), {name, tag->first}}, report);
        else
            Write({Format("INSERT INTO {0} (tag_name) VALUES (?)", TagsTable), {name}}, report);
    }
    return report;
}

SqlDatabaseController::WriteReport SqlDatabaseController::SetTilesInDatabase(
    const TilesScriptablesDatabase& tilesScriptablesDatabase)
{
    std::scoped_lock lock(_mutex);
    const auto rows = GetTilesFromDatabase();
    const auto byId = [](std::vector<std::shared_ptr<TileScriptable>> tiles) {
        std::ranges::stable_sort(tiles, std::less(), [](const auto& tile) { return tile->id; });
        return tiles;
    };
    WriteReport report;
    for (const auto& list : {byId(tilesScriptablesDatabase.normalTiles), byId(tilesScriptablesDatabase.specialTiles)})
    {
        for (const auto& tile : list)
        {
            const std::string& name = tile->Name();
            if (rows.contains(tile->id))
                Write({Format("UPDATE {0} SET tile_name = ?, tile_filename = ? WHERE id = ?", TilesTable),
                       {name, name, tile->id}},
                      report);
            else
                // With the asset's own id, so that the next run finds the row and updates it.
                Write({Format("INSERT INTO {0} (id, tile_name, tile_filename) VALUES (?, ?, ?)", TilesTable),
                       {tile->id, name, name}},
                      report);
        }
    }
    return report;
}

SqlDatabaseController::WriteReport SqlDatabaseController::MigrateLevelToSqlDatabase(const DatabaseLevel& databaseLevel)
{
    const SqlDatabaseLevel row = SqlDatabaseLevel::From(databaseLevel);
    WriteReport report;
    Write({Format("INSERT INTO {0} (firebase_old_id, hash, level_name, total_tiles, layers_count, layers, width, "
                  "height, date_created, date_modified, created_by, modified_by, level_boundaries, thumbnail) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  LevelsTable),
           {
               row.oldFirebaseId,
               row.hash,
               row.levelName,
               row.TotalTiles(),
               static_cast<int>(row.layers.size()),
               SqlDatabaseLayers::SerializeLayers(row.layers),
               row.width,
               row.height,
               row.dateCreated.ToString(DatePattern),
               row.dateModified.ToString(DatePattern),
               row.createdBy,
               row.modifiedBy,
               SqlDatabaseLayers::SerializeBoundaries(row.levelBoundaries),
               Bytes(row.thumbnail),
           }},
          report);
    return report;
}

Task<SqlDatabaseController::WriteReport> SqlDatabaseController::MigrateLevelToSqlDatabaseAsync(
    std::shared_ptr<SqlDatabaseController> client, DatabaseLevel databaseLevel)
{
    co_return co_await Jobs::Run(
        [client, level = std::move(databaseLevel)] { return client->MigrateLevelToSqlDatabase(level); });
}

Task<SqlDatabaseController::WriteReport> SqlDatabaseController::SetTilesInDatabaseAsync(
    std::shared_ptr<SqlDatabaseController> client, Ref<TilesScriptablesDatabase> tiles)
{
    const TilesScriptablesDatabase& database = *tiles;
    co_return co_await Jobs::Run([client, &database] { return client->SetTilesInDatabase(database); });
}

Task<SqlDatabaseController::WriteReport> SqlDatabaseController::SetTagsInDatabaseAsync(
    std::shared_ptr<SqlDatabaseController> client, Ref<TilesScriptablesDatabase> tiles)
{
    const TilesScriptablesDatabase& database = *tiles;
    co_return co_await Jobs::Run([client, &database] { return client->SetTagsInDatabase(database); });
}

}
