/*
 * Reads the command line, then runs the game in a window until it ends. Bad options print to
 * standard error and return 2, a failure of the game also shows a message window, and help or
 * version ends successfully without starting it.
 */
#include "app/game_startup.h"
#include "engine/host/run_in_window.h"
#include "engine/host/window.h"
#include "engine/storage/data_folder.h"
#include "scenes/scene_names.h"
#include "usage_text.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

using namespace Tumbletile;

namespace
{

constexpr int UsageStatus = 2;

/// False when the command was only to show the help or the version.
bool ReadOptions(std::span<const std::string> arguments, LaunchOptions& options)
{
    while (!arguments.empty())
    {
        if (arguments.front() == "--help")
        {
            std::cout << UsageText;
            return false;
        }
        if (arguments.front() == "--version")
        {
            std::cout << Application::ProductName() << ' ' << Application::Version() << '\n';
            return false;
        }
        // TakeOption has to remove what it used from the front of the span, since nothing else
        // moves this loop on.
        options.TakeOption(arguments);
    }
    if (!options.scene.empty() && options.scene != SceneNames::Tester)
        throw UsageException("--scene takes tester, not '" + options.scene + "'");
    // Filled in here so that the failure message in main can name the log's folder.
    if (options.dataPath.empty())
        options.dataPath = DataFolder::DefaultPath();
    return true;
}

}

int main(int argc, char** argv)
{
    // Declared outside both try blocks because the last handler still needs dataPath.
    LaunchOptions options{.locale = LocaleOfEnvironment()};
    try
    {
        // Skips the program's name. The vector lives only until ReadOptions returns.
        if (!ReadOptions(std::vector<std::string>(argv + 1, argv + argc), options))
            return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "tumbletile: " << error.what() << '\n';
        return UsageStatus;
    }

    try
    {
        RunInWindow(options, GameStartup());
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "tumbletile: " << error.what() << '\n';
        // A player who started the game from the desktop's menu sees no standard error.
        const std::string log = (std::filesystem::path(options.dataPath) / "game.log").string();
        Window::ShowFatalError(std::string(error.what()) + "\n\nThe game's log is in " + log + ".");
        return EXIT_FAILURE;
    }
}
