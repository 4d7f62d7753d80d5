#include "tools/leveldb/sql_database_controller.h"

#include "engine/host/application.h"
#include "engine/storage/file.h"
#include "foundation/logging/debug.h"
#include "runtime/jobs.h"
#include "runtime/json_record.h"
#include "runtime/parse.h"
#include "tile_match/level_data/tiles_scriptables_database.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace Tumbletile::LevelDatabase
{

namespace
{

constexpr std::string_view DatePattern = "yyyy-MM-dd H:mm:ss";

void Sleep(TimeSpan span)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<std::int64_t>(span.TotalSeconds() * 1000)));
}

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

}

struct SqlDatabaseController::Connection
{
    explicit Connection(const SqlServerAddress& address) : server(address) {}

    SqlConnection server;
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
    _connection = std::make_unique<Connection>(SqlServerAddress{
        .host = _settings.host,
        .port = _settings.port,
        .socket = _settings.socket,
        .database = _settings.database,
        .user = _settings.user,
        .password = _settings.password,
    });
}

void SqlDatabaseController::Close()
{
    _connection.reset();
}

void SqlDatabaseController::CheckReinitializeConnection()
{
    std::scoped_lock lock(_mutex);
    if (_connection && _connection->server.IsAlive())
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
    return WithRetries(readerRetries, "Reader", [&] { return SqlReader(_connection->server.Execute(query)); });
}

bool SqlDatabaseController::ExecuteScalar(const SqlQuery& query)
{
    // A statement that failed every attempt is reported; the operation goes on with its next one.
    return WithRetries(scalarRetries, "Scalar",
                       [&] {
                           _connection->server.Execute(query);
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
