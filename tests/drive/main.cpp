/*
 * Turns the command line into driver options and a script, runs the script, and gives the outcome
 * as the exit status. Options come from the arguments and from marked lines of the script, and
 * both pass through the same Read. Run hands the open input to RunScript; a standard exception
 * thrown on the way becomes a message on standard error in main.
 */
#include "drive/script.h"
#include "drive/verbs.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

using namespace Tumbletile;

namespace
{

// Sets an exception that reaches main apart from a script that failed, which gives EXIT_FAILURE.
constexpr int UsageStatus = 2;
constexpr std::string_view OptionsMark = "# options:";

constexpr std::string_view Usage =
    R"(drive [--data DIR] [--seed N] [--size WxH] [--now 2026-03-04T10:00:00] [--config iap|ad] [--scene tester]
      [--watch N] [SCRIPT]

Runs the game without a window, on a virtual clock, by one command a line from SCRIPT or standard input.
Each run is a launch after a restart of the machine, on a start of the machine of its own.
--watch N shows every Nth frame of every launch in a real window, and takes shots from it.
--scene tester opens the level tester in place of the game.
NAME is an object's name or a label's text. X and Y are pixels from the top left corner.
A line that begins with # is a comment; in SCRIPT, "# options: ..." gives options.

)";

constexpr std::string_view LaunchVerbs =
    R"(  relaunch             quits in order, and goes on in a new process on the same data and the same running machine
  reboot               the same, with the machine restarted between the two
  kill [relaunch|reboot]
                       ends at once, with no notices
)";

template <class T>
T TakeValue(std::span<const std::string>& arguments, std::optional<T> (*parse)(std::string_view))
{
    // Copied before the value is taken, because the message below still needs the option's name.
    const std::string name = arguments.front();
    const std::string text = TakeOptionValue(arguments);
    if (const std::optional<T> value = parse(text))
        return *value;
    throw UsageException(name + " cannot be '" + text + "'");
}

struct CommandLine
{
    // What happened on the data folder before this process cannot be known, so it starts as after a restart.
    DriverOptions options = {.launch = {.locale = LocaleOfEnvironment()},
                             .machine = DriverOptions::Machine::OfItsOwn()};
    std::string script = {};

    // Takes words from the front until none are left. The first unclaimed word without a dash
    // becomes the script; after that, a further plain word goes to TakeOption.
    void Read(std::span<const std::string> arguments)
    {
        while (!arguments.empty())
        {
            if (arguments.front() == "--seed")
                options.seed = TakeValue(arguments, TryParse<std::int64_t>);
            else if (arguments.front() == "--now")
                options.now = TakeValue(arguments, DateTime::TryParse);
            else if (arguments.front() == "--watch")
                options.watch = TakeValue(arguments, TryParse<int>);
            else if (arguments.front().starts_with('-') || !script.empty())
                options.launch.TakeOption(arguments);
            else
                script = std::exchange(arguments, arguments.subspan(1)).front();
        }
    }

    void ReadOptionsInScript()
    {
        // A pipe can be read only once.
        if (!std::filesystem::is_regular_file(script))
            return;
        std::ifstream file(script);
        for (std::string line; std::getline(file, line);)
        {
            // Marked lines count anywhere in the script, and a value cannot hold a space: "#
            // options: --seed 7" reads as the two words "--seed" and "7".
            if (line.starts_with(OptionsMark))
                Read(Strings::Split(line.substr(OptionsMark.size()), ' ', Strings::SplitOptions::TrimAndRemoveEmpty));
        }
    }
};

int Run(const std::vector<std::string>& arguments)
{
    if (std::ranges::count(arguments, "--help") > 0)
    {
        std::cout << Usage << DescribeVerbs() << LaunchVerbs;
        return EXIT_SUCCESS;
    }

    // The first pass is needed to find the script, whose options are then laid over it. With
    // --seed 5 in the arguments and --seed 7 in the script, the seed goes 5, 7, 5. The script's
    // name must be emptied before the last pass, or Read would hand that name to TakeOption.
    CommandLine command;
    command.Read(arguments);
    command.ReadOptionsInScript();
    // Once more, because the command line has the last word.
    command.script.clear();
    command.Read(arguments);

    const int input = command.script.empty() ? STDIN_FILENO : open(command.script.c_str(), O_RDONLY);
    // A directory can be opened for reading without an error, so it needs a test of its own.
    if (input < 0 || std::filesystem::is_directory(command.script))
        throw UsageException("cannot read " + command.script);
    return RunScript(input, command.options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    try
    {
        return Run({argv + 1, argv + argc});
    }
    catch (const std::exception& error)
    {
        std::cerr << "drive: " << error.what() << '\n';
        return UsageStatus;
    }
}
