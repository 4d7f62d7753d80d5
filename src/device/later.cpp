/*
 * Runs callbacks later, on the main thread or on a worker. `Later` posts to the main thread, where
 * a timetable sorted by due time is served in the input phase. `LaterOnWorker` takes the same
 * route first, and only then hands the answer to a queue that one job at a time drains. The
 * timetable therefore needs no lock, while the queue is shared between threads and has one.
 */
#include "device/later.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "runtime/jobs.h"
#include "runtime/main_thread.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <mutex>

namespace Tumbletile::Device
{
namespace
{

using Answer = std::function<void()>;

/// The answers that wait for their time. Main thread only.
class Timetable
{
public:
    Timetable()
    {
        World::On(FramePhase::Input).Add(this, &Timetable::RunDue);
        // Reports the time until the next answer: infinity when none waits, and 0 when one is
        // overdue.
        World::ForeseeChanges(Lifetime(), [this] {
            return _answers.empty() ? std::numeric_limits<double>::infinity()
                                    : std::max(_answers.begin()->first - Time::Unscaled(), 0.0);
        });
    }

    void Add(double dueTime, Answer answer) { _answers.emplace(dueTime, std::move(answer)); }

private:
    void RunDue()
    {
        // The answer leaves the map before it runs, so the map is already consistent if that
        // answer leads to another being added.
        while (!_answers.empty() && _answers.begin()->first <= Time::Unscaled())
            Guarded(_answers.extract(_answers.begin()).mapped());
    }

    std::multimap<double, Answer> _answers;
};

/// Runs answers on a worker, one at a time and in order.
class WorkerQueue
{
public:
    void Add(Answer answer)
    {
        std::lock_guard lock(_mutex);
        _answers.push_back(std::move(answer));
        if (!std::exchange(_isRunning, true))
            Jobs::Enqueue([this] { RunAll(); });
    }

private:
    void RunAll()
    {
        while (const Answer answer = TakeNext())
            Guarded(answer);
    }

    Answer TakeNext()
    {
        std::lock_guard lock(_mutex);
        // Cleared under the same lock that finds the queue empty: an answer added just afterwards
        // sees false and starts a new job, so none is stranded.
        _isRunning = !_answers.empty();
        if (!_isRunning)
            return nullptr;
        Answer next = std::move(_answers.front());
        _answers.pop_front();
        return next;
    }

    std::mutex _mutex;
    std::deque<Answer> _answers;
    bool _isRunning = false;
};

}

void Later(Answer answer, float seconds)
{
    if (!answer)
        return;
    // The delay counts from the moment the main thread takes the post, not from the call.
    MainThread::Post([answer = std::move(answer), seconds] {
        // Never destroyed: an answer that is still waiting at exit may hold things that have gone by then.
        static Timetable& timetable = *new Timetable;
        timetable.Add(Time::Unscaled() + seconds, answer);
    });
}

void LaterOnWorker(Answer answer, float seconds)
{
    static WorkerQueue& queue = *new WorkerQueue;
    if (answer)
        Later([answer = std::move(answer)] { queue.Add(answer); }, seconds);
}

}
