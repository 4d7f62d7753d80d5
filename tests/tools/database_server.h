#pragma once

#include "tools/leveldb/sql_database_controller.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace Tumbletile::LevelDatabase
{

/// A real database server of the test's own: made in a temporary folder, listening on a socket there with networking
/// off, with the level database's tables and a user for the client. It runs as the user who runs the test, and its
/// administrator logs in as that user. It stops and is removed with this object, or as soon as its start fails.
class DatabaseServer
{
public:
    static constexpr std::string_view Database = "levels";
    /// Not a name that a system user would have: the installer makes an administrator named after the user it runs as.
    static constexpr std::string_view User = "level_tools";
    static constexpr std::string_view Password = "a 'quoted' test password";

    /// The server's programs, by name (looked for on the path and in the system's folders) or by path, and how long
    /// its start may take.
    struct Setup
    {
        std::string installer = "mariadb-install-db";
        std::string server = "mariadbd";
        std::string client = "mariadb";
        std::chrono::milliseconds readyWithin = std::chrono::seconds(30);
    };

    /// Throws, with the server's log, when it is not ready in time or stops before; throws, naming the package to
    /// install, when one of the programs is missing.
    DatabaseServer();
    explicit DatabaseServer(Setup setup);
    DatabaseServer(const DatabaseServer&) = delete;
    DatabaseServer& operator=(const DatabaseServer&) = delete;
    ~DatabaseServer();

    /// Stops the server again if it is not ready, and throws as the constructor does.
    void Start();
    void Stop();
    /// Runs statements as the server's administrator.
    void Administer(const std::string& statements) const;

    ConnectionSettings Settings() const;
    std::string Log() const;

private:
    void Install();
    void WaitUntilReady();
    void RemoveFolder();

    std::string _installer;
    std::string _server;
    std::string _client;
    std::chrono::milliseconds _readyWithin;
    std::string _folder;
    pid_t _process = 0;
};

}
