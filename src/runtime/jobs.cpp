/*
 * Runs queued work on two thread pools, one shared and one for long waits. The task-returning
 * functions wrap the work so that its end or its error is posted to the main thread, where the
 * task completes. In each pool a mutex guards the queue, the job count and the closed flag, and
 * one condition variable wakes both idle workers and callers that wait for the pool to settle.
 */
#include "runtime/jobs.h"

#include "runtime/main_thread.h"
#include "runtime/uncaught.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Tumbletile::Jobs
{
namespace
{

class Pool
{
public:
    explicit Pool(std::size_t maxWorkers) : _maxWorkers(maxWorkers) {}
    ~Pool() { Shutdown(); }

    void Enqueue(std::function<void()> work, bool first = false)
    {
        std::scoped_lock lock(_mutex);
        if (_isClosed)
            return;
        if (first)
            _queue.push_front(std::move(work));
        else
            _queue.push_back(std::move(work));
        // The count covers queued and running jobs, so a thread is added only when they outnumber
        // the workers: with two workers busy, a third job starts a third, up to the limit.
        if (++_unfinished > _workers.size() && _workers.size() < _maxWorkers)
            _workers.emplace_back([this] { Work(); });
        // Callers of Settle wait on the same condition, so waking just one thread could miss the
        // workers and leave the job lying.
        _changed.notify_all();
    }

    void Settle()
    {
        std::unique_lock lock(_mutex);
        // Closing must end the wait too, since dropped jobs never lower the count.
        _changed.wait(lock, [this] { return _unfinished == 0 || _isClosed; });
    }

    void Shutdown()
    {
        {
            // The lock is released before the joins, because workers need it to see the flag and
            // leave.
            std::scoped_lock lock(_mutex);
            _isClosed = true;
        }
        _changed.notify_all();
        // Taking the list away lets Shutdown run again from the destructor with nothing to join.
        for (auto& worker : std::exchange(_workers, {}))
            worker.join();
        _queue.clear();
    }

private:
    void Work()
    {
        std::unique_lock lock(_mutex);
        while (true)
        {
            _changed.wait(lock, [this] { return _isClosed || !_queue.empty(); });
            if (_isClosed)
                return;
            auto work = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            // The exchange empties the local function, so what the job captured is released before
            // the job counts as finished and without the lock held.
            Guarded(std::exchange(work, nullptr));
            lock.lock();
            --_unfinished;
            _changed.notify_all();
        }
    }

    std::size_t _maxWorkers;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _workers;
    std::size_t _unfinished = 0;
    bool _isClosed = false;
};

/// Never destroyed, so that a worker may still look at it while the program ends.
CancellationSource& StoppingSource()
{
    static CancellationSource& source = *new CancellationSource;
    return source;
}

Pool& SharedPool()
{
    static Pool pool(WorkerCount());
    return pool;
}

/// Its work may wait long on the outside world, so nothing settles it.
Pool& UnsettledPool()
{
    static Pool pool(8);
    return pool;
}

Task<> RunIn(Pool& pool, std::function<void()> work)
{
    TaskSource<> done;
    auto task = done.GetTask();
    pool.Enqueue([done, work = std::move(work)] {
        try
        {
            work();
            MainThread::Post([done] { done.SetResult(); });
        }
        catch (...)
        {
            // Catching here sends the error to whoever awaits the task.
            MainThread::Post([done, error = std::current_exception()] { done.SetException(error); });
        }
    });
    return task;
}

}

std::size_t WorkerCount()
{
    // Four on any machine: the first picture's three paintings and a band go side by side. Eight on a machine of many
    // cores started no sooner measurably, and each worker's own heap held memory over a long game.
    return 4;
}

void Enqueue(std::function<void()> work)
{
    SharedPool().Enqueue(std::move(work));
}

void EnqueueFirst(std::function<void()> work)
{
    SharedPool().Enqueue(std::move(work), true);
}

Task<> RunAction(std::function<void()> work)
{
    return RunIn(SharedPool(), std::move(work));
}

void EnqueueUnsettled(std::function<void()> work)
{
    UnsettledPool().Enqueue(std::move(work));
}

Task<> RunUnsettled(std::function<void()> work)
{
    return RunIn(UnsettledPool(), std::move(work));
}

CancellationToken Stopping()
{
    return StoppingSource().Token();
}

void Settle()
{
    SharedPool().Settle();
}

void Shutdown()
{
    // Cancelling comes first because the joins below wait for running jobs, and those that watch
    // the token can then end early.
    StoppingSource().Cancel();
    UnsettledPool().Shutdown();
    SharedPool().Shutdown();
}

}
