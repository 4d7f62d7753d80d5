#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tumbletile::Tester
{

/// Worker threads that play the solvers' seeds, fed by a bounded queue of their own: a solver that gets ahead waits
/// until there is room. The game's own jobs never wait behind them.
class SolverPool
{
public:
    SolverPool(int threads, int queueLimit);
    SolverPool(const SolverPool&) = delete;
    SolverPool& operator=(const SolverPool&) = delete;
    /// Runs what is queued, then joins the workers.
    ~SolverPool();

    /// One worker for each core, made on first use.
    static SolverPool& Shared();

    /// Blocks while the queue is full. Work must not throw.
    void Submit(std::function<void()> work);
    int Threads() const { return static_cast<int>(_workers.size()); }

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _workers;
    std::size_t _queueLimit;
    bool _isClosed = false;
};

}
