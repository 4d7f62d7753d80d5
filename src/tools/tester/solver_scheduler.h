#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tumbletile::Tester
{

/// Runs the solvers' tasks on threads of its own, at most a set number at a time, in the order they were queued.
/// The tester owns it; it finishes what it was given before it is gone.
class SolverScheduler
{
public:
    /// Throws ArgumentOutOfRangeException for fewer than one at a time.
    explicit SolverScheduler(int maximumConcurrencyLevel);
    SolverScheduler(const SolverScheduler&) = delete;
    SolverScheduler& operator=(const SolverScheduler&) = delete;
    ~SolverScheduler();

    void Start(std::function<void()> task);
    int Running() const;

private:
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    int _running = 0;
    bool _isClosed = false;
};

}
