/*
 * Checks how coroutine tasks start, finish, fail, stop and return to the main thread. Small
 * coroutines wait on a TaskSource that the test settles by hand, so each test decides when a
 * continuation may run.
 */
#include "runtime/task.h"

#include "runtime/event.h"
#include "runtime/exception.h"
#include "runtime/jobs.h"
#include "runtime/main_thread.h"

#include <gtest/gtest.h>

#include <thread>

namespace Tumbletile
{
namespace
{

Task<int> Doubled(Task<int> input)
{
    co_return 2 * co_await input;
}

// Awaiting an empty task, as in Failing({}), does not suspend, so the exception is thrown during
// the call itself.
Task<> Failing(Task<> before)
{
    co_await before;
    throw FormatException("broken");
}

Task<> Count(Task<> gate, int* steps)
{
    ++*steps;
    co_await gate;
    ++*steps;
}

Task<> Awaiting(Task<> child)
{
    // Moving hands over the hold on the child, so this coroutine's parameter does not count as
    // another holder.
    co_await std::move(child);
}

TEST(Task, RunsToItsFirstRealWaitAndGoesOnWithoutAHolder)
{
    EXPECT_EQ(Doubled(FromResult(4)).Result(), 8);

    TaskSource<> gate;
    int steps = 0;
    // The returned task is dropped at once, yet the second step still runs after the gate opens.
    Count(gate.GetTask(), &steps);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(gate.SetResult());
    // A source settles once; the later attempt returns false and changes nothing.
    EXPECT_FALSE(gate.SetCanceled());
    EXPECT_EQ(steps, 2);
}

TEST(Task, ReportsOnlyTheErrorsThatNobodyHandles)
{
    int reported = 0;
    OnUncaught().Add([&] { ++reported; });

    // Asking for the result hands the error to the caller, so it is not reported as well.
    EXPECT_THROW(Awaiting(Failing({})).Result(), FormatException);
    EXPECT_EQ(reported, 0);

    Awaiting(Failing({}));
    EXPECT_EQ(reported, 1);

    TaskSource<> gate;
    const auto kept = Failing(gate.GetTask());
    // Forget gives up interest in the outcome, so the error is reported even though the task is
    // still held.
    kept.Forget();
    gate.SetResult();
    EXPECT_EQ(reported, 2);
}

TEST(Task, StoppingTakesAlongOnlyAChildThatNobodyElseHolds)
{
    TaskSource<> gate;
    int own = 0;
    int shared = 0;
    const auto held = Count(gate.GetTask(), &shared);
    // The inner task is a temporary, so after the move nobody but the awaiting coroutine holds it,
    // and stopping the outer one stops it before its second step. The task in held has another
    // holder and therefore reaches 2.
    const auto first = Awaiting(Count(gate.GetTask(), &own));
    const auto second = Awaiting(held);

    first.Stop();
    second.Stop();
    gate.SetResult();

    EXPECT_TRUE(first.IsCanceled());
    EXPECT_EQ(own, 1);
    EXPECT_EQ(shared, 2);
}

TEST(Task, AnAbandonedSourceReleasesItsAwaiter)
{
    // The source is a temporary that dies at the end of this statement without a result.
    const auto waiting = Awaiting(TaskSource<>().GetTask());
    MainThread::Drain();
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST(Task, AMemberCoroutineKeepsItsObjectAlive)
{
    struct Worker : Object
    {
        int value = 7;

        Task<int> Read(Task<> gate)
        {
            co_await gate;
            co_return value;
        }
    };
    TaskSource<> gate;
    auto worker = std::make_shared<Worker>();
    const Ref<Worker> watched = worker;
    // The exchange empties worker, so from here on nothing but the running coroutine keeps the
    // object alive.
    const auto read = std::exchange(worker, nullptr)->Read(gate.GetTask());

    EXPECT_TRUE(watched);
    gate.SetResult();
    EXPECT_EQ(read.Result(), 7);
    EXPECT_FALSE(watched);
}

TEST(Task, ResumesOnTheMainThread)
{
    TaskSource<int> source;
    const auto doubled = Doubled(source.GetTask());
    const auto job = Jobs::Run([] { return MainThread::IsCurrent(); });
    // Even with the thread joined and the jobs settled, neither task is done until Drain runs
    // their completions here.
    std::thread([&] { source.SetResult(21); }).join();
    Jobs::Settle();
    EXPECT_FALSE(doubled.IsDone() || job.IsDone());

    MainThread::Drain();
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_FALSE(job.Result());
}

TEST(Task, WhenAllWaitsOutAFailureAndWhenAnyNamesTheFirst)
{
    TaskSource<> slow;
    TaskSource<> quick;
    const auto all = WhenAll(Failing(quick.GetTask()), slow.GetTask());
    const auto any = WhenAny(slow.GetTask(), quick.GetTask());

    quick.SetResult();
    // The index counts from zero in argument order, and quick is the second argument.
    EXPECT_EQ(any.Result(), 1);
    EXPECT_FALSE(all.IsDone());
    slow.SetResult();
    EXPECT_THROW(all.Result(), FormatException);
}

}
}
