/*
 * Checks that DatabaseServer cleans up after every way its construction can fail. The fixture
 * points TMPDIR at a folder of its own, so the folders the servers make land there and can be
 * counted afterwards. The tests swap single programs in the setup for missing or useless ones,
 * then compare the exception's text and look for leftover files and processes.
 */
#include "tools/database_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace Tumbletile::LevelDatabase
{

namespace
{

namespace fs = std::filesystem;

/// Gives the servers a temporary folder of the test's own, to see what they leave in it.
class DatabaseServerTest : public testing::Test
{
protected:
    DatabaseServerTest()
    {
        const char* before = std::getenv("TMPDIR");
        // Remembered as an optional, since an unset variable has to be unset again and not set to
        // an empty text.
        if (before != nullptr)
            _before = before;
        // This folder must be made before TMPDIR changes, because temp_directory_path reads that
        // variable, here and in DatabaseServer.
        std::string pattern = (fs::temp_directory_path() / "servers-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        setenv("TMPDIR", folder.c_str(), 1);
    }

    ~DatabaseServerTest() override
    {
        if (_before)
            setenv("TMPDIR", _before->c_str(), 1);
        else
            unsetenv("TMPDIR");
        fs::remove_all(folder);
    }

    /// Whether a process runs with the folder in its arguments, as the server does with its own.
    bool AServerRuns() const
    {
        for (const auto& process : fs::directory_iterator("/proc"))
        {
            // The arguments in cmdline are separated by null characters, so the file is read whole
            // into a string and searched as one. A process that ends meanwhile, or an entry that
            // is no process, reads as empty and does not match.
            std::ifstream file(process.path() / "cmdline");
            const std::string arguments{std::istreambuf_iterator<char>(file), {}};
            if (arguments.find(folder.string()) != std::string::npos)
                return true;
        }
        return false;
    }

    // Returns the exception's text. If the server does start, it is destroyed at once and the
    // fixed answer makes the caller's text comparison fail.
    std::string Failure(const DatabaseServer::Setup& setup)
    {
        try
        {
            DatabaseServer server(setup);
        }
        catch (const IOException& failure)
        {
            return failure.what();
        }
        return "no failure";
    }

    fs::path folder;

private:
    std::optional<std::string> _before;
};

}

TEST_F(DatabaseServerTest, AMissingProgramIsNamedWithThePackagesThatBringIt)
{
    // Pointers to members let one loop replace a different program each time. The client's name
    // has a slash, so it takes the branch of Find that does not search the path.
    const std::pair<std::string DatabaseServer::Setup::*, std::string> cases[] = {
        {&DatabaseServer::Setup::installer, "no-such-installer"},
        {&DatabaseServer::Setup::server, "no-such-server"},
        {&DatabaseServer::Setup::client, "/usr/bin/no-such-client"},
    };
    for (const auto& [program, missing] : cases)
    {
        DatabaseServer::Setup setup;
        setup.*program = missing;
        const std::string failure = Failure(setup);
        EXPECT_NE(failure.find("program " + missing +
                               " is missing: the level database's tests need the packages "
                               "mariadb-server-core and mariadb-client-core"),
                  std::string::npos)
            << failure;
    }
    // The programs are looked up before the server's folder is made, so not even an empty one may
    // remain.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(DatabaseServerTest, AStartThatFailsStopsTheServerAndRemovesItsFolder)
{
    // A server that stops at once, and one that runs but whose administrator can never log in.
    DatabaseServer::Setup stops;
    // "true" ignores its arguments and succeeds, so the install step passes without making
    // anything; "false" then exits at once in the server's place.
    stops.installer = "true";
    stops.server = "false";
    const std::string stopped = Failure(stops);
    EXPECT_NE(stopped.find("The database server stopped as it started"), std::string::npos) << stopped;
    EXPECT_TRUE(fs::is_empty(folder));

    DatabaseServer::Setup refuses;
    // Installer and server are the real ones here, but each login try fails, so the wait runs to
    // its full 2 seconds, given as 2000 ms in the message.
    refuses.client = "false";
    refuses.readyWithin = std::chrono::seconds(2);
    const std::string refused = Failure(refuses);
    EXPECT_NE(refused.find("The database server was not ready within 2000 ms"), std::string::npos) << refused;
    EXPECT_FALSE(AServerRuns());
    EXPECT_TRUE(fs::is_empty(folder));
}

}
