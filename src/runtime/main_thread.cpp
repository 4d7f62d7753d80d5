#include "runtime/main_thread.h"

#include "runtime/uncaught.h"

#include <unistd.h>

#include <mutex>
#include <utility>
#include <vector>

namespace Tumbletile::MainThread
{
namespace
{

struct Queue
{
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    void (*wake)() = nullptr;
};

// Never destroyed: destructors of other shared instances may still post while the process ends.
Queue& Posted()
{
    static auto& queue = *new Queue;
    return queue;
}

std::vector<std::function<void()>> TakeAll()
{
    std::scoped_lock lock(Posted().mutex);
    return std::exchange(Posted().work, {});
}

}

bool IsCurrent()
{
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void Post(std::function<void()> work)
{
    std::scoped_lock lock(Posted().mutex);
    Posted().work.push_back(std::move(work));
    // Under the lock, so that a waker that has been taken back is never called.
    if (Posted().work.size() == 1 && Posted().wake != nullptr)
        Posted().wake();
}

void SetWaker(void (*wake)())
{
    std::scoped_lock lock(Posted().mutex);
    Posted().wake = wake;
}

void Run(std::function<void()> work)
{
    if (IsCurrent())
        work();
    else
        Post(std::move(work));
}

void Drain()
{
    for (auto& work : TakeAll())
        Guarded(work);
}

void Discard()
{
    TakeAll();
}

}
