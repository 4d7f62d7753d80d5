#include "tools/database_server.h"

#include "engine/assets/asset_files.h"
#include "runtime/strings.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace Tumbletile::LevelDatabase
{

namespace
{

namespace fs = std::filesystem;

constexpr auto ReadyWithin = std::chrono::seconds(30);

std::string UserName()
{
    const passwd* entry = getpwuid(geteuid());
    return entry != nullptr ? entry->pw_name : "root";
}

/// Starts a program with its output in a file; no shell comes between.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw IOException("Cannot start " + arguments[0]);
    return child;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}

DatabaseServer::DatabaseServer()
{
    std::string pattern = (fs::temp_directory_path() / "leveldb-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw IOException("Cannot make a folder for the database server.");
    _folder = pattern;
    // The servers' own temporary tables, which servers started side by side in /tmp would take from each other.
    fs::create_directory(_folder + "/tmp");

    const pid_t install = Spawn({"mariadb-install-db", "--no-defaults", "--datadir=" + _folder + "/data",
                                 "--user=" + UserName(), "--skip-test-db", "--tmpdir=" + _folder + "/tmp"},
                                _folder + "/install.log");
    int status = 0;
    waitpid(install, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw IOException("mariadb-install-db failed:\n" + ReadAll(_folder + "/install.log"));

    Start();
    const std::string schema = AssetFiles::ReadText("config/tools/level_database.sql");
    Administer(Format("CREATE DATABASE {0};"
                      "CREATE USER '{1}'@'localhost' IDENTIFIED BY 'a \\'quoted\\' test password';"
                      "GRANT ALL ON {0}.* TO '{1}'@'localhost';"
                      "USE {0};",
                      Database, User) +
               schema);
}

DatabaseServer::~DatabaseServer()
{
    Stop();
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void DatabaseServer::Start()
{
    // Debian keeps the server in sbin, which a plain user's path may lack.
    const std::string program = fs::exists("/usr/sbin/mariadbd") ? "/usr/sbin/mariadbd" : "mariadbd";
    _server = Spawn({program, "--no-defaults", "--datadir=" + _folder + "/data", "--socket=" + _folder + "/socket",
                     "--skip-networking", "--user=" + UserName(), "--pid-file=" + _folder + "/server.pid",
                     "--tmpdir=" + _folder + "/tmp", "--log-error=" + _folder + "/server.log"},
                    _folder + "/server.out");
    WaitUntilReady();
}

void DatabaseServer::Stop()
{
    if (_server == 0)
        return;
    kill(_server, SIGTERM);
    int status = 0;
    waitpid(_server, &status, 0);
    _server = 0;
}

void DatabaseServer::WaitUntilReady() const
{
    const auto deadline = std::chrono::steady_clock::now() + ReadyWithin;
    while (std::chrono::steady_clock::now() < deadline)
    {
        try
        {
            Administer("SELECT 1;");
            return;
        }
        catch (const IOException&)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    throw IOException("The database server was not ready within 30 seconds. Its log:\n" + Log());
}

void DatabaseServer::Administer(const std::string& statements) const
{
    const std::string output = _folder + "/client.log";
    fs::remove(output);
    const pid_t client =
        Spawn({"mariadb", "--no-defaults", "--socket=" + _folder + "/socket", "--user=root", "--execute=" + statements},
              output);
    int status = 0;
    waitpid(client, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw IOException("The database client failed: " + ReadAll(output));
}

ConnectionSettings DatabaseServer::Settings() const
{
    return {.socket = _folder + "/socket",
            .database = std::string(Database),
            .user = std::string(User),
            .password = std::string(Password)};
}

std::string DatabaseServer::Log() const
{
    return ReadAll(_folder + "/server.log") + ReadAll(_folder + "/server.out");
}

}
