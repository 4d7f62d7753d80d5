#include "engine/host/quit_signals.h"

#include <atomic>
#include <csignal>

namespace Tumbletile::QuitSignals
{
namespace
{

constinit std::atomic<bool> received = false;

}

void Catch()
{
    struct sigaction action = {};
    action.sa_handler = [](int) { received = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);

    // A closed pipe or a file size limit must show as a failed write, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void Release()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
}

bool Received()
{
    return received;
}

void Request()
{
    received = true;
}

}
