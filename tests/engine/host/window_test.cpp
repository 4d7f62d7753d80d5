#include "engine/host/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace Tumbletile
{
namespace
{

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

}
}
