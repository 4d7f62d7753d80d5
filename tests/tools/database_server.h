#pragma once

#include "tools/leveldb/sql_database_controller.h"

#include <string>
#include <sys/types.h>

namespace Tumbletile::LevelDatabase
{

/// A real database server of the test's own: made in a temporary folder, listening on a socket there with networking
/// off, with the level database's tables and a user for the client. It stops and is removed with this object.
class DatabaseServer
{
public:
    static constexpr std::string_view Database = "levels";
    static constexpr std::string_view User = "tester";
    static constexpr std::string_view Password = "a 'quoted' test password";

    /// Throws, with the server's log, when it is not ready within 30 seconds.
    DatabaseServer();
    DatabaseServer(const DatabaseServer&) = delete;
    DatabaseServer& operator=(const DatabaseServer&) = delete;
    ~DatabaseServer();

    void Start();
    void Stop();
    /// Runs statements as the server's administrator.
    void Administer(const std::string& statements) const;

    ConnectionSettings Settings() const;
    std::string Log() const;

private:
    void WaitUntilReady() const;

    std::string _folder;
    pid_t _server = 0;
};

}
