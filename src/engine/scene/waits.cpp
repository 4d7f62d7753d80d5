/*
 * Turns frame counts, clocks and conditions into tasks that a coroutine can await. A wait that is
 * not over at once becomes a task state with a test, in one of two lists that the world's frame
 * polls at different points. A passed test, a canceled token or an exception finishes the state.
 * Delays also keep their clock and due time, from which the time to the next wake-up is worked
 * out.
 */
#include "engine/scene/waits.h"

#include "engine/scene/time.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{
namespace
{

struct Wait
{
    std::shared_ptr<Detail::TaskState> state;
    std::function<bool()> isOver;
    CancellationToken token;
    /// Of a delay, the clock it counts on and when it is due; other waits ask in every frame.
    double (*clock)() = nullptr;
    double due = 0;
};

struct Waits
{
    std::vector<Wait> afterUpdate;
    std::vector<Wait> endOfFrame;
};

Waits& Pending()
{
    static auto& waits = *new Waits;
    return waits;
}

Task<> Begin(std::vector<Wait>& list, std::function<bool()> isOver, CancellationToken token,
             double (*clock)() = nullptr, double due = 0)
{
    auto state = std::make_shared<Detail::TaskState>();
    state->MakeStoppable();
    list.push_back({state, std::move(isOver), std::move(token), clock, due});
    return Task<>(state);
}

Task<> BeginDelay(double (*clock)(), double seconds, CancellationToken token)
{
    // Sums of frame times fall a hair short of round numbers.
    constexpr double tolerance = 1e-5;
    // Ten steps of 0.1 add up to slightly less than 1, so a one-second delay begun at 0 is due at
    // 0.99999 and does not take an eleventh step.
    const double due = clock() + seconds - tolerance;
    auto isOver = [clock, due, frame = Time::FrameCount()] { return Time::FrameCount() > frame && clock() >= due; };
    return Begin(Pending().afterUpdate, isOver, std::move(token), clock, due);
}

void Poll(const Wait& wait)
{
    try
    {
        // Cancellation is looked at first, so a canceled wait does not ask its condition again.
        if (wait.token.IsCancellationRequested())
            wait.state->Finish(TaskStatus::Canceled);
        else if (wait.isOver())
            wait.state->Finish(TaskStatus::Succeeded);
    }
    catch (...)
    {
        wait.state->Finish(TaskStatus::Faulted, std::current_exception());
    }
}

void Resume(std::vector<Wait>& list)
{
    // The list is emptied before polling, so a wait begun meanwhile neither disturbs this loop nor
    // is polled before the next pass.
    auto due = std::exchange(list, {});
    for (const auto& wait : due)
        if (!wait.state->IsDone())
            Poll(wait);
    std::erase_if(due, [](const Wait& wait) { return wait.state->IsDone(); });
    // Newer waits go behind the older ones that remain, which keeps them in the order they began.
    std::ranges::move(list, std::back_inserter(due));
    list = std::move(due);
}

}

Task<> NextFrame(CancellationToken token)
{
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token)
{
    return WaitUntil([due = Time::FrameCount() + frames] { return Time::FrameCount() >= due; }, std::move(token));
}

Task<> Delay(double seconds, CancellationToken token)
{
    return BeginDelay(Time::Now, seconds, std::move(token));
}

Task<> DelayRealtime(double seconds, CancellationToken token)
{
    return BeginDelay(Time::Realtime, seconds, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    // A token that is already canceled skips the shortcut, even if the condition holds.
    if (!token.IsCancellationRequested() && condition())
        return CompletedTask();
    return Begin(Pending().afterUpdate, std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token)
{
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<bool> WaitUntilOrTimeout(std::function<bool()> condition, double seconds, CancellationToken token)
{
    const double due = Time::Realtime() + seconds;
    bool isMet = false;
    // The condition is asked before the time, so one that is met in the last poll still counts as
    // met.
    co_await WaitUntil([&] { return (isMet = condition()) || Time::Realtime() >= due; }, token);
    co_return isMet;
}

Task<> EndOfFrame()
{
    return Begin(Pending().endOfFrame, [] { return true; }, {});
}

void Detail::ResumeFrameWaits()
{
    Resume(Pending().afterUpdate);
}

bool Detail::ResumeEndOfFrameWaits()
{
    const bool isAnyWaiting = !Pending().endOfFrame.empty();
    Resume(Pending().endOfFrame);
    return isAnyWaiting;
}

double Detail::NextDue()
{
    const auto asksEveryFrame = [](const Wait& wait) { return !wait.state->IsDone() && wait.clock == nullptr; };
    if (!Pending().endOfFrame.empty() || std::ranges::any_of(Pending().afterUpdate, asksEveryFrame))
        return 0;
    return NextDelayDue();
}

double Detail::NextDelayDue()
{
    double next = std::numeric_limits<double>::infinity();
    for (const Wait& wait : Pending().afterUpdate)
    {
        if (wait.state->IsDone() || wait.clock == nullptr)
            continue;
        // Scaled time stands still while the scale is zero.
        const double scale = wait.clock == &Time::Now ? Time::Scale() : 1;
        // With 1 second left on the scaled clock and a scale of 0.5, the delay ends in 2 real
        // seconds; at scale zero it is left out.
        if (scale > 0)
            next = std::min(next, std::max(wait.due - wait.clock(), 0.0) / scale);
    }
    return next;
}

void Detail::DropWaits()
{
    Pending() = {};
}

}
