/*
 * Runs one launch in a forked child and brings its outcome back. The child calls `launch`, writes
 * one fixed-size `Message` to a pipe and exits; the parent reads it, waits for the child and moves
 * `options` on for the next launch. A child that dies before it writes counts as a launch that
 * failed.
 */
#include "drive/child_launch.h"

#include "drive/driver.h"
#include "engine/storage/data_folder.h"
#include "runtime/clock.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace Tumbletile
{
namespace
{

// Crosses the pipe as raw bytes, so its fields must hold no pointers or owned memory.
struct Message
{
    ChildReport report;
    DateTime now;
    TimeSpan sinceBoot;
};

[[noreturn]] void BeChild(int pipeToParent, const std::function<ChildReport()>& launch)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Message message;
    try
    {
        message.report = launch();
        message.now = DateTime::UtcNow();
        message.sinceBoot = Clock::SinceBoot();
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
    }
    std::fflush(nullptr);
    // Exit handlers belong to the parent: one of them removes the temporary data folder.
    _exit(write(pipeToParent, &message, sizeof message) == sizeof message ? EXIT_SUCCESS : EXIT_FAILURE);
}

}

void ChildReport::SetZone(std::string_view name)
{
    // One byte stays free for the terminating zero, so 63 characters fit and 64 throw.
    if (name.size() >= zone.size())
        throw StepFailed("the time zone's name is too long: " + std::string(name));
    zone = {};
    name.copy(zone.data(), name.size());
}

ChildReport RunChildLaunch(DriverOptions& options, const std::function<ChildReport()>& launch)
{
    if (options.launch.dataPath.empty())
        options.launch.dataPath = DataFolder::Path();

    // Output still buffered here would be copied by the fork and printed twice.
    std::fflush(nullptr);
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw IOException(std::string("cannot start a process: ") + std::strerror(errno));
    if (child == 0)
        BeChild(ends[1], launch);

    // If the parent kept its write end, the read below would wait for ever on a child that died
    // without writing.
    close(ends[1]);
    Message message;
    const bool reported = read(ends[0], &message, sizeof message) == sizeof message;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        std::cerr << "the game crashed: " << strsignal(WTERMSIG(status)) << '\n';
    if (!reported)
        return {};

    options.now = message.now;
    options.machine.sinceBoot = message.sinceBoot;
    if (message.report.restartsMachine)
        options.machine = options.machine.Restarted();
    options.zone = message.report.zone.data();
    ++options.seed;
    return message.report;
}

}
