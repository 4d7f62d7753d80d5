/*
 * Carries out a script as a chain of launches, each in a child process. A launch reads lines until
 * one ends it or the input runs out, and its ChildReport tells the loop in RunScript whether
 * another launch follows and how many lines have been read. The position in the input is kept by
 * the descriptor itself. A failure is printed by the launch in which it happened, with its place
 * in the script.
 */
#include "drive/script.h"

#include "drive/arguments.h"
#include "drive/child_launch.h"
#include "drive/game_driver.h"
#include "drive/sight.h"
#include "drive/verbs.h"

#include <unistd.h>

#include <iostream>

namespace Tumbletile
{
namespace
{

/// Reads no further than the line's end, so that the next launch's process finds the rest of the script.
std::optional<std::string> ReadLine(int input)
{
    std::string line;
    for (char c = 0; read(input, &c, 1) == 1; line += c)
    {
        if (c == '\n')
            return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

/// The stretch of a script that one launch carries out.
class ScriptedLaunch
{
public:
    ScriptedLaunch(int input, int linesRead, const DriverOptions& options) : _input(input), _linesRead(linesRead)
    {
        _game.Options() = options;
        _game.StopAtUncaught();
    }

    ChildReport Run()
    {
        try
        {
            // RunLines must come first: braces evaluate from left to right, so _linesRead is read
            // after the launch has counted its lines.
            ChildReport report{.end = RunLines(), .linesRead = _linesRead};
            report.SetZone(_game.Options().zone);
            report.restartsMachine = _restartsMachine;
            return report;
        }
        catch (const std::exception& error)
        {
            Report(error.what());
            return {};
        }
    }

private:
    LaunchEnd RunLines()
    {
        while (const auto line = ReadLine(_input))
        {
            _place = "line " + std::to_string(++_linesRead) + ": " + *line;
            // No value means that the launch goes on with the next line.
            if (const auto end = RunLine(Arguments(*line)))
                return *end;
        }
        // Set before quitting, so that a failure there is not blamed on the last line.
        _place = "the end of the script";
        Quit();
        return LaunchEnd::Finished;
    }

    std::optional<LaunchEnd> RunLine(Arguments arguments)
    {
        // A blank line passes for a comment.
        const std::string verb = arguments.IsEmpty() ? "#" : arguments.Word();
        if (verb == "kill")
            return Kill(arguments);
        if (verb == "relaunch" || verb == "reboot")
        {
            arguments.End();
            Quit();
            return Relaunch(verb == "reboot");
        }
        if (!verb.starts_with('#'))
        {
            RunVerb(_game, verb, arguments);
            _game.CheckUncaught();
        }
        return std::nullopt;
    }

    LaunchEnd Kill(Arguments& arguments)
    {
        _game.LaunchGame();
        // A plain kill ends the whole script, even if lines follow.
        if (arguments.IsEmpty())
            return LaunchEnd::Finished;
        const std::string next = arguments.Rest();
        if (next != "relaunch" && next != "reboot")
            throw StepFailed("only 'relaunch' or 'reboot' can follow 'kill'");
        return Relaunch(next == "reboot");
    }

    LaunchEnd Relaunch(bool restartsMachine)
    {
        _restartsMachine = restartsMachine;
        return LaunchEnd::Relaunch;
    }

    void Quit()
    {
        // A launch whose lines only prepared something, or that had none, still starts the game
        // before it quits.
        _game.LaunchGame();
        _game.Quit();
        _game.CheckUncaught();
    }

    void Report(const std::string& reason) const
    {
        const std::string screen = _game.HasStarted() ? Sight::DescribeScreen() : "";
        std::cerr << "drive: failed at " << _place << '\n' << reason << '\n';
        // Not printed twice when the reason already ends with it.
        if (!reason.ends_with(screen))
            std::cerr << screen;
    }

    GameDriver _game;
    int _input;
    int _linesRead;
    std::string _place;
    bool _restartsMachine = false;
};

}

bool RunScript(int input, DriverOptions options)
{
    ChildReport report{.end = LaunchEnd::Relaunch};
    while (report.end == LaunchEnd::Relaunch)
    {
        // Held out here and never destroyed in the child, where that would turn a kill into an orderly quit.
        std::optional<ScriptedLaunch> launch;
        // Each launch counts on from the lines read so far, so a failure names its line in the
        // whole script.
        report = RunChildLaunch(options, [&] { return launch.emplace(input, report.linesRead, options).Run(); });
    }
    return report.end == LaunchEnd::Finished;
}

}
