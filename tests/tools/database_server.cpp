/*
 * Runs a private MariaDB server for as long as a test needs one. The constructor finds the three
 * programs, makes a temporary folder, installs a data directory in it, starts the server and loads
 * the schema through the command-line client; the destructor stops the server and deletes the
 * folder. Installer, server and client run as child processes whose output goes to files in that
 * folder, and those files supply the text of the exceptions. _process holds the server's process
 * id, or 0 when there is none, and Start, Stop and WaitUntilReady keep it up to date between them.
 */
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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program. Spawn passes it on, so the children inherit the
// test's environment.
extern char** environ;

namespace Tumbletile::LevelDatabase
{

namespace
{

namespace fs = std::filesystem;

// The effective user's name. Installer and client must both get it from here, because the
// administrator made by the one is the login used by the other.
std::string UserName()
{
    const passwd* entry = getpwuid(geteuid());
    return entry != nullptr ? entry->pw_name : "root";
}

/// The program's path: as given when it names a folder, else the first on the path or in the system's folders, which
/// a plain user's path may lack (Debian keeps the server in sbin).
std::string Find(const std::string& program)
{
    // A name with a slash is only checked, never searched for; if it cannot be executed, control
    // falls through to the exception at the end.
    if (program.find('/') != std::string::npos)
    {
        if (access(program.c_str(), X_OK) == 0)
            return program;
    }
    else
    {
        // The caller's own path comes first, so its programs win over those in the fixed folders.
        // An unset PATH leaves an empty first entry, which the loop skips.
        const char* path = std::getenv("PATH");
        for (const std::string& folder : Strings::Split(
                 std::string(path != nullptr ? path : "") + ":/usr/local/sbin:/usr/sbin:/sbin:/usr/bin:/bin", ':'))
            if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0)
                return (fs::path(folder) / program).string();
    }
    throw IOException(Format("The database server's program {0} is missing: the level database's tests need the "
                             "packages mariadb-server-core and mariadb-client-core (packages.txt, [test]).",
                             program));
}

/// Starts a program with its output in a file; no shell comes between.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Appending keeps what an earlier run wrote: a server started again after Stop adds to the
    // same server.out.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The actions run in the order they were added, so standard error is copied once standard
    // output already points at the file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The pointers refer to the strings in arguments, which outlive the call, and the list has to
    // end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search the path, so the first argument must be a path such as Find
    // returns. It gives the error number as its result instead of setting errno.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw IOException(Format("Cannot start {0}: {1}", arguments[0], std::strerror(failed)));
    return child;
}

// A file that cannot be opened gives an empty string, so a log can be asked for before the server
// has written one.
std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}

DatabaseServer::DatabaseServer() : DatabaseServer(Setup{}) {}

// The programs are looked up before the folder is made, so a missing one throws with nothing to
// clean up.
DatabaseServer::DatabaseServer(Setup setup)
    : _installer(Find(setup.installer)),
      _server(Find(setup.server)),
      _client(Find(setup.client)),
      _readyWithin(setup.readyWithin)
{
    // mkdtemp writes the name it chose over the six X characters, so it needs a string that it may
    // change.
    std::string pattern = (fs::temp_directory_path() / "leveldb-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw IOException("Cannot make a folder for the database server.");
    _folder = pattern;
    // No destructor runs for an object whose constructor threw, so the handler has to do the same
    // cleanup. Stop does nothing if Start has already cleared _process.
    try
    {
        Install();
        Start();
        const std::string schema = AssetFiles::ReadText("config/tools/level_database.sql");
        // The schema follows USE in the same client call, because the chosen database lasts only
        // for one session. It is appended after Format, so braces in it are not read as
        // placeholders. The password, escaped here for SQL, must stay equal to the Password
        // constant that Settings hands out.
        Administer(Format("CREATE DATABASE {0};"
                          "CREATE USER '{1}'@'localhost' IDENTIFIED BY 'a \\'quoted\\' test password';"
                          "GRANT ALL ON {0}.* TO '{1}'@'localhost';"
                          "USE {0};",
                          Database, User) +
                   schema);
    }
    catch (...)
    {
        Stop();
        RemoveFolder();
        throw;
    }
}

DatabaseServer::~DatabaseServer()
{
    // Stop waits for the server to exit, so it no longer writes into the folder while that is
    // deleted.
    Stop();
    RemoveFolder();
}

void DatabaseServer::Install()
{
    // The servers' own temporary tables, which servers started side by side in /tmp would take from each other.
    fs::create_directory(_folder + "/tmp");
    // The installer makes two administrators that log in through the socket as the system's user of the same name:
    // root, and the user named here.
    const pid_t install = Spawn({_installer, "--no-defaults", "--datadir=" + _folder + "/data", "--user=" + UserName(),
                                 "--skip-test-db", "--tmpdir=" + _folder + "/tmp"},
                                _folder + "/install.log");
    int status = 0;
    waitpid(install, &status, 0);
    // An installer killed by a signal counts as failed too. Its log goes into the message because
    // the constructor deletes the folder on the way out.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw IOException(_installer + " failed:\n" + ReadAll(_folder + "/install.log"));
}

// May be called again after Stop: data directory and socket path stay the same, so the tables and
// the settings already handed out remain valid. It must not be called while a server runs, since
// _process would be overwritten and that server could no longer be stopped.
void DatabaseServer::Start()
{
    // MariaDB's programs accept --no-defaults only as the first argument; it keeps the machine's
    // option files out of the test.
    std::vector<std::string> arguments = {_server,
                                          "--no-defaults",
                                          "--datadir=" + _folder + "/data",
                                          "--socket=" + _folder + "/socket",
                                          "--skip-networking",
                                          "--pid-file=" + _folder + "/server.pid",
                                          "--tmpdir=" + _folder + "/tmp",
                                          "--log-error=" + _folder + "/server.log"};
    // The server refuses to run as root unless told to, and a plain user's server runs as that user anyway.
    if (geteuid() == 0)
        arguments.push_back("--user=root");
    _process = Spawn(arguments, _folder + "/server.out");
    try
    {
        WaitUntilReady();
    }
    catch (...)
    {
        // The constructor's handler does not cover a Start that a test calls later, so the server
        // is stopped here as well.
        Stop();
        throw;
    }
}

void DatabaseServer::Stop()
{
    // This makes a second call harmless, and it must stay ahead of kill, which takes process id 0
    // to mean the caller's whole process group.
    if (_process == 0)
        return;
    kill(_process, SIGTERM);
    int status = 0;
    // Waiting collects the child, so no zombie is left, and the data directory is free for the
    // next Start.
    waitpid(_process, &status, 0);
    _process = 0;
}

void DatabaseServer::RemoveFolder()
{
    // With an error code the call reports a failed deletion there instead of throwing, which would
    // end the program if it happened in the destructor.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void DatabaseServer::WaitUntilReady()
{
    const auto deadline = std::chrono::steady_clock::now() + _readyWithin;
    while (std::chrono::steady_clock::now() < deadline)
    {
        int status = 0;
        // With WNOHANG the result is 0 while the child still runs. Once its end has been reported
        // the id is no longer ours, so _process is cleared before the throw and Stop will not
        // signal it.
        if (waitpid(_process, &status, WNOHANG) == _process)
        {
            _process = 0;
            throw IOException("The database server stopped as it started. Its log:\n" + Log());
        }
        // A failed login is normal while the server is still opening its socket, so it only leads
        // to another try after 100 ms, until the deadline passes.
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
    throw IOException(
        Format("The database server was not ready within {0} ms. Its log:\n{1}", _readyWithin.count(), Log()));
}

void DatabaseServer::Administer(const std::string& statements) const
{
    const std::string output = _folder + "/client.log";
    // Output is appended, so without this a message would also carry the errors of earlier calls,
    // such as the failed tries in WaitUntilReady.
    fs::remove(output);
    const pid_t client = Spawn({_client, "--no-defaults", "--socket=" + _folder + "/socket", "--user=" + UserName(),
                                "--execute=" + statements},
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
    // The second file holds what the server printed outside its error log, for instance when it
    // stopped before opening one.
    return ReadAll(_folder + "/server.log") + ReadAll(_folder + "/server.out");
}

}
