#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace Tumbletile
{

struct DriverOptions;

/// How a launch in a child process came to its end.
enum class LaunchEnd
{
    Failed,
    Finished,
    /// It wants another launch after it.
    Relaunch,
};

/// What a child process leaves for its parent.
struct ChildReport
{
    LaunchEnd end = LaunchEnd::Failed;
    /// How many lines of the script have been read, over all launches.
    int linesRead = 0;
    /// The time zone that the next launch starts in, empty for the environment's; plain characters, so that the
    /// report crosses a pipe as it is.
    std::array<char, 64> zone = {};
    /// The next launch comes after a restart of the machine.
    bool restartsMachine = false;

    void SetZone(std::string_view name);
};

/// One process is one launch, so a run that spans several gives each a process of its own. This calls `launch` in a
/// child process and waits for it. Afterwards `options` go on from where the child stopped: its data folder, its time,
/// its time zone, its machine, and the next seed. This process must not have launched.
ChildReport RunChildLaunch(DriverOptions& options, const std::function<ChildReport()>& launch);

}
