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
    ~Pool() { Shutdown(); }

    void Enqueue(std::function<void()> work)
    {
        std::scoped_lock lock(_mutex);
        if (_isClosed)
            return;
        _queue.push_back(std::move(work));
        if (++_unfinished > _workers.size() && _workers.size() < MaxWorkers)
            _workers.emplace_back([this] { Work(); });
        _changed.notify_all();
    }

    void Settle()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _unfinished == 0 || _isClosed; });
    }

    void Shutdown()
    {
        {
            std::scoped_lock lock(_mutex);
            _isClosed = true;
        }
        _stopping.Cancel();
        _changed.notify_all();
        for (auto& worker : std::exchange(_workers, {}))
            worker.join();
        _queue.clear();
    }

    CancellationToken Stopping() const { return _stopping.Token(); }

private:
    static constexpr std::size_t MaxWorkers = 4;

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
            Guarded(std::exchange(work, nullptr));
            lock.lock();
            --_unfinished;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _workers;
    std::size_t _unfinished = 0;
    bool _isClosed = false;
    CancellationSource _stopping;
};

Pool& SharedPool()
{
    static Pool pool;
    return pool;
}

}

void Enqueue(std::function<void()> work)
{
    SharedPool().Enqueue(std::move(work));
}

Task<> RunAction(std::function<void()> work)
{
    TaskSource<> done;
    auto task = done.GetTask();
    Enqueue([done, work = std::move(work)] {
        try
        {
            work();
            MainThread::Post([done] { done.SetResult(); });
        }
        catch (...)
        {
            MainThread::Post([done, error = std::current_exception()] { done.SetException(error); });
        }
    });
    return task;
}

CancellationToken Stopping()
{
    return SharedPool().Stopping();
}

void Settle()
{
    SharedPool().Settle();
}

void Shutdown()
{
    SharedPool().Shutdown();
}

}
