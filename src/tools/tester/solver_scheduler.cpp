/*
 * Runs queued tasks on a fixed set of threads, which share the queue, the running count and the
 * closed flag under one mutex. Start adds a task and wakes one thread; the destructor closes the
 * queue, wakes them all and joins them.
 */
#include "tools/tester/solver_scheduler.h"

#include "runtime/exception.h"

namespace Tumbletile::Tester
{

SolverScheduler::SolverScheduler(int maximumConcurrencyLevel)
{
    if (maximumConcurrencyLevel < 1)
        throw ArgumentOutOfRangeException("maxConcurrentFiles must be at least 1.");
    for (int thread = 0; thread < maximumConcurrencyLevel; ++thread)
        _threads.emplace_back([this] { Work(); });
}

SolverScheduler::~SolverScheduler()
{
    {
        std::scoped_lock lock(_mutex);
        _isClosed = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void SolverScheduler::Start(std::function<void()> task)
{
    {
        std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _changed.notify_one();
}

int SolverScheduler::Running() const
{
    std::scoped_lock lock(_mutex);
    return _running;
}

void SolverScheduler::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _changed.wait(lock, [this] { return _isClosed || !_queue.empty(); });
        // An empty queue here means closed, so a thread leaves only once the queued tasks are
        // taken.
        if (_queue.empty())
            return;
        auto task = std::move(_queue.front());
        _queue.pop_front();
        ++_running;
        // The task runs unlocked so that others can queue and run meanwhile. It must not throw:
        // nothing here catches, and an exception leaving a thread ends the process.
        lock.unlock();
        task();
        lock.lock();
        --_running;
    }
}

}
