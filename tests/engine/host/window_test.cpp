#include "engine/host/window.h"
#include "runtime/main_thread.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Tumbletile
{
namespace
{

/// An X server of the test's own, for what only a real window's queue does. It takes the first free display. Xvfb is
/// one of the test packages, so a test that needs a display fails where none starts, with what the server said.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        int ready[2];
        if (pipe(ready) != 0)
        {
            _problem = "no pipe for the server's display number";
            return;
        }
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        const std::string readyFd = std::to_string(ready[1]);
        const char* arguments[] = {"Xvfb",       "-displayfd", readyFd.c_str(), "-screen", "0",
                                   "400x400x24", "-nolisten",  "tcp",           nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int spawned =
            posix_spawnp(&_server, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (spawned != 0)
        {
            _server = 0;
            close(ready[0]);
            _problem = std::string("Xvfb could not be started: ") + std::strerror(spawned);
            return;
        }
        // The server writes its display's number once it takes connections, and closes the pipe if it stops first.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (char digit = 0; digit != '\n';)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd readable{.fd = ready[0], .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0 ||
                read(ready[0], &digit, 1) != 1)
                break;
            if (digit != '\n')
                number += digit;
        }
        close(ready[0]);
        if (number.empty())
        {
            _problem = "Xvfb stopped, or gave no display within 30 seconds. It said:\n" + ServerLog();
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    ~VirtualDisplay()
    {
        if (_server > 0)
        {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
        std::filesystem::remove(_log);
    }

    /// Why there is no display; empty once there is one.
    const std::string& Problem() const { return _problem; }

private:
    std::string ServerLog() const
    {
        std::ifstream file(_log);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::string _log = testing::TempDir() + "xvfb_" + std::to_string(getpid()) + ".log";
    pid_t _server = 0;
    std::string _problem;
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

/// A window on a display of the test's own, past the events of its showing.
class ShownWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_display.Problem().empty()) << _display.Problem();
        setenv("TUMBLETILE_RENDERER", "software", 1);
        window.emplace(PixelSize{180, 320});
        for (int frame = 0; frame < 10; ++frame)
            window->HandleEvents();
    }

    /// How long the window waits, at most ten seconds, while `meanwhile` runs on another thread.
    std::chrono::steady_clock::duration Wait(const std::function<void()>& meanwhile)
    {
        std::thread other(meanwhile);
        const auto start = std::chrono::steady_clock::now();
        window->WaitForEvent(10'000);
        const auto waited = std::chrono::steady_clock::now() - start;
        other.join();
        return waited;
    }

    const VirtualDisplay _display;
    std::optional<Window> window;
};

TEST_F(ShownWindow, TheEventThatEndsAWaitIsHandledAtOnce)
{
    // A tap from the desktop, which comes while the window dozes.
    ASSERT_LT(Wait([] {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  SDL_Event tap{};
                  tap.button.type = SDL_MOUSEBUTTONDOWN;
                  tap.button.button = SDL_BUTTON_LEFT;
                  tap.button.state = SDL_PRESSED;
                  SDL_PushEvent(&tap);
              }),
              std::chrono::seconds(5));
    EXPECT_TRUE(window->HandleEvents());
}

TEST_F(ShownWindow, WorkPostedToTheMainThreadEndsAWait)
{
    bool handedBack = false;
    // A worker's result, which comes while the window dozes.
    ASSERT_LT(Wait([&] {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  MainThread::Post([&] { handedBack = true; });
              }),
              std::chrono::seconds(5));
    // It is no event of the player's, and what it does shows only if it changes something.
    EXPECT_FALSE(window->HandleEvents());
    MainThread::Drain();
    EXPECT_TRUE(handedBack);

    // Work posted in a frame has the next one at once.
    MainThread::Post([] {});
    EXPECT_LT(Wait([] {}), std::chrono::seconds(5));
    MainThread::Drain();

    // Work handed back while nobody reads the queue, as in the driver's window, leaves one wake there, not one a round.
    for (int round = 0; round < 100; ++round)
    {
        MainThread::Post([] {});
        MainThread::Drain();
    }
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1);
    EXPECT_FALSE(window->HandleEvents());

    // Once the window has gone, posting wakes nothing.
    window.reset();
    MainThread::Post([] {});
    MainThread::Drain();
}

}
}
