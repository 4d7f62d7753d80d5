#include "app/game_startup.h"
#include "engine/host/run_in_window.h"
#include "engine/storage/data_folder.h"
#include "scenes/scene_names.h"
#include "usage_text.h"

#include <cstdlib>
#include <iostream>
#include <vector>

using namespace Tumbletile;

namespace
{

constexpr int UsageStatus = 2;

void Run(std::span<const std::string> arguments)
{
    LaunchOptions options{.locale = LocaleOfEnvironment()};
    while (!arguments.empty())
    {
        if (arguments.front() == "--help")
        {
            std::cout << UsageText;
            return;
        }
        if (arguments.front() == "--version")
        {
            std::cout << Application::ProductName() << ' ' << Application::Version() << '\n';
            return;
        }
        options.TakeOption(arguments);
    }
    if (!options.scene.empty() && options.scene != SceneNames::Tester)
        throw UsageException("--scene takes tester, not '" + options.scene + "'");
    if (options.dataPath.empty())
        options.dataPath = DataFolder::DefaultPath();
    RunInWindow(options, GameStartup());
}

}

int main(int argc, char** argv)
{
    try
    {
        Run(std::vector<std::string>(argv + 1, argv + argc));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "tumbletile: " << error.what() << '\n';
        return dynamic_cast<const UsageException*>(&error) != nullptr ? UsageStatus : EXIT_FAILURE;
    }
}
