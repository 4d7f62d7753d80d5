#include "runtime/random.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

/// When the command line selects several tests, runs each in a new process and ends this one.
class OneProcessPerTest : public testing::Environment
{
public:
    void SetUp() override
    {
        const auto& all = *testing::UnitTest::GetInstance();
        if (all.test_to_run_count() <= 1)
            return;
        for (int s = 0; s < all.total_test_suite_count(); ++s)
        {
            const auto& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t)
                if (suite.GetTestInfo(t)->should_run())
                    _names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
        }
        std::exit(RunEachAlone());
    }

private:
    int RunEachAlone() const
    {
        int failed = 0;
        for (const auto& name : _names)
            if (!RunAlone(name))
            {
                std::printf("FAILED: %s\n", name.c_str());
                ++failed;
            }
        std::printf("%d passed, %d failed\n", static_cast<int>(_names.size()) - failed, failed);
        return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    /// Shows the test's output only when it fails.
    static bool RunAlone(const std::string& name)
    {
        std::FILE* output = std::tmpfile();
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0)
        {
            dup2(fileno(output), STDOUT_FILENO);
            dup2(fileno(output), STDERR_FILENO);
            // This process has already taken its shard's tests; a child that sharded again would skip most of them.
            unsetenv("GTEST_TOTAL_SHARDS");
            unsetenv("GTEST_SHARD_INDEX");
            unsetenv("GTEST_SHARD_STATUS_FILE");
            const std::string filter = "--gtest_filter=" + name;
            execl("/proc/self/exe", "tests", filter.c_str(), "--gtest_brief=1", nullptr);
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        std::rewind(output);
        for (int c = 0; !passed && (c = std::fgetc(output)) != EOF;)
            std::putchar(c);
        std::fclose(output);
        return passed;
    }

    std::vector<std::string> _names;
};

}

// The font and picture libraries, and the message bus that a window's video opens, keep caches until the process ends,
// in ways that hide them from the leak checker.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpangoft2\nleak:libexpat\nleak:libdbus\n";
}

// One process is one launch of the game, so every test gets a process of its own.
int main(int argc, char** argv)
{
    Tumbletile::Random::Seed(1);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new OneProcessPerTest);
    return RUN_ALL_TESTS();
}
