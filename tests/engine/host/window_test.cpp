#include "engine/host/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Tumbletile
{
namespace
{

/// An X server of the test's own, for what only a real window's queue does. It takes the first free display, and the
/// test skips where there is no X server to start.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        const std::string readyFd = std::to_string(ready[1]);
        const char* arguments[] = {"Xvfb",       "-displayfd", readyFd.c_str(), "-screen", "0",
                                   "400x400x24", "-nolisten",  "tcp",           nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const bool started =
            posix_spawnp(&_server, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        // The server writes its display's number once it takes connections.
        std::string number;
        char digit = 0;
        while (started && read(ready[0], &digit, 1) == 1 && digit != '\n')
            number += digit;
        close(ready[0]);
        if (!started)
            _server = 0;
        if (!number.empty())
            setenv("DISPLAY", (":" + number).c_str(), 1);
        _isUp = !number.empty();
    }

    ~VirtualDisplay()
    {
        if (_server <= 0)
            return;
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

    bool IsUp() const { return _isUp; }

private:
    pid_t _server = 0;
    bool _isUp = false;
};

TEST(Window, KeepsTheComposeSequencesInItsFolderUnlessTheDesktopNamesOne)
{
    const std::filesystem::path data = testing::TempDir() + "compose_test_" + std::to_string(getpid());
    const std::string folder = (data / "cache" / "compose").string();
    unsetenv("XCOMPOSECACHE");
    Window::KeepComposeSequencesIn(folder);
    EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), folder.c_str());
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    setenv("XCOMPOSECACHE", "/home/player/.compose-cache", 1);
    Window::KeepComposeSequencesIn(folder);
    EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/home/player/.compose-cache");
    std::filesystem::remove_all(data);
}

TEST(Window, TheEventThatEndsAWaitIsHandledAtOnce)
{
    const VirtualDisplay display;
    if (!display.IsUp())
        GTEST_SKIP() << "no X server could be started";
    setenv("TUMBLETILE_RENDERER", "software", 1);
    Window window(PixelSize{180, 320});
    for (int frame = 0; frame < 10; ++frame)
        window.HandleEvents();

    // A tap from the desktop, which comes while the window dozes.
    std::thread desktop([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event tap{};
        tap.type = SDL_USEREVENT;
        SDL_PushEvent(&tap);
    });
    const auto start = std::chrono::steady_clock::now();
    window.WaitForEvent(10'000);
    desktop.join();
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(window.HandleEvents());
}

}
}
