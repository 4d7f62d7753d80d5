#include "engine/render/painting_bands.h"

#include "runtime/cancellation.h"
#include "runtime/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace Tumbletile::PaintingBands
{
namespace
{

/// The bands of one `Run`. A worker's job may come after they are all done, and then finds none left: it never calls
/// `paint`, whose captures live only as long as the `Run`.
class Batch
{
public:
    Batch(int count, const std::function<void(int)>& paint, const CancellationToken* stop)
        : _paint(paint), _stop(stop), _count(count)
    {
    }

    /// Paints the next band that nobody has begun; false when there is none.
    bool PaintOne()
    {
        int band = 0;
        {
            std::scoped_lock lock(_mutex);
            if (_next == _count)
                return false;
            if (_stop && _stop->IsCancellationRequested())
            {
                _done += _count - std::exchange(_next, _count);
                NoteIfDone();
                return false;
            }
            band = _next++;
        }
        std::exception_ptr failure;
        try
        {
            _paint(band);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        std::scoped_lock lock(_mutex);
        if (failure && !_failure)
            _failure = failure;
        ++_done;
        NoteIfDone();
        return true;
    }

    /// Waits for the bands that other threads are painting, and throws the first failure.
    void Finish()
    {
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [this] { return _done == _count; });
        if (_failure)
            std::rethrow_exception(_failure);
    }

private:
    void NoteIfDone()
    {
        if (_done == _count)
            _finished.notify_all();
    }

    const std::function<void(int)>& _paint;
    /// Outlives the batch's `Run`, as `_paint` does.
    const CancellationToken* _stop;
    const int _count;
    std::mutex _mutex;
    std::condition_variable _finished;
    int _next = 0;
    int _done = 0;
    std::exception_ptr _failure;
};

struct Underway
{
    std::mutex mutex;
    std::vector<std::shared_ptr<Batch>> batches;
};

/// Never destroyed: a worker may still be painting when the program ends.
Underway& TheUnderway()
{
    static Underway& underway = *new Underway;
    return underway;
}

}

void Run(int count, const std::function<void(int band)>& paint, const CancellationToken* stop)
{
    if (count <= 1)
    {
        if (count == 1)
            paint(0);
        return;
    }
    const auto batch = std::make_shared<Batch>(count, paint, stop);
    Underway& underway = TheUnderway();
    {
        std::scoped_lock lock(underway.mutex);
        underway.batches.push_back(batch);
    }
    for (int helper = 1; helper < count; ++helper)
        Jobs::EnqueueFirst([batch] { batch->PaintOne(); });
    while (batch->PaintOne())
        ;
    {
        std::scoped_lock lock(underway.mutex);
        std::erase(underway.batches, batch);
    }
    batch->Finish();
}

bool HelpOne()
{
    std::vector<std::shared_ptr<Batch>> batches;
    {
        Underway& underway = TheUnderway();
        std::scoped_lock lock(underway.mutex);
        batches = underway.batches;
    }
    return std::ranges::any_of(batches, [](const std::shared_ptr<Batch>& batch) { return batch->PaintOne(); });
}

}
