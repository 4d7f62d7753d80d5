/*
 * Runs submitted work on a fixed set of threads, in the order it was queued. Submit and the
 * workers share one mutex and one condition variable, so each change wakes all waiters: a single
 * wake-up could reach the wrong side.
 */
#include "tools/solver/solver_pool.h"

#include <algorithm>

namespace Tumbletile::Tester
{

// A limit of 0 would make Submit wait forever, hence at least 1.
SolverPool::SolverPool(int threads, int queueLimit) : _queueLimit(static_cast<std::size_t>(std::max(queueLimit, 1)))
{
    for (int worker = 0; worker < std::max(threads, 1); ++worker)
        _workers.emplace_back([this] { Work(); });
}

SolverPool::~SolverPool()
{
    {
        std::scoped_lock lock(_mutex);
        _isClosed = true;
    }
    _changed.notify_all();
    for (std::thread& worker : _workers)
        worker.join();
}

SolverPool& SolverPool::Shared()
{
    static SolverPool pool(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                           4 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    return pool;
}

void SolverPool::Submit(std::function<void()> work)
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.size() < _queueLimit; });
    _queue.push_back(std::move(work));
    _changed.notify_all();
}

void SolverPool::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _changed.wait(lock, [this] { return _isClosed || !_queue.empty(); });
        // Tests the queue and not the flag, so closing still drains it.
        if (_queue.empty())
            return;
        auto work = std::move(_queue.front());
        _queue.pop_front();
        _changed.notify_all();
        lock.unlock();
        work();
        lock.lock();
    }
}

}
