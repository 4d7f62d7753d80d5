/*
 * Checks how work moves between threads: entries posted to the main thread, routines that run
 * there frame by frame, background jobs, and tasks that nobody awaits. Posted work waits until
 * RunFrames drives the engine, so the tests post first, run frames, and then look at the results.
 * Errors are followed to where they end up: the uncaught list, the log or a handler.
 */
#include "engine/scene/waits.h"
#include "foundation/threading/action_extensions.h"
#include "foundation/utilities/task_extensions.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

namespace
{

using testing::ElementsAre;

// Has no end of its own and must be stopped from outside. The count goes up after each wait, so it
// is still 0 until the first frame has passed, and the pointer must stay valid as long as the
// routine runs.
Task<> CountFrames(int* frames)
{
    for (;; ++*frames)
        co_await NextFrame();
}

class ThreadManagerTest : public EngineTest
{
protected:
    ThreadManagerTest()
    {
        ThreadManager::InitializeAfterAssembliesLoaded();
        ThreadManager::InitializeAfterSceneLoad();
    }

    ThreadManager& threads = ThreadManager::Instance();
    LogRecorder log;
};

// Uses no fixture, so neither of the two initialize calls has been made for it.
TEST(ThreadManagerStartTest, PostingBeforeTheMainThreadIsKnownThrows)
{
    EXPECT_THROW(ThreadManager::Instance().RunOnMainThread({}), InvalidOperationException);
}

TEST_F(ThreadManagerTest, RunsFiveEntriesAFrameInOrderWhateverOneThrows)
{
    std::vector<int> ran;
    const std::function<void(int)> note = [&](int number) { ran.push_back(number); };
    // The throwing entry takes one of the five places in the first frame. That leaves room for 1
    // to 4, and 5 waits for the second frame.
    threads.RunOnMainThread([] { throw Exception("first"); });
    // The join ends the posting before anything is checked. The numbers are added on the main
    // thread during RunFrames, so the vector needs no lock.
    std::jthread([&] {
        for (int number = 1; number <= 5; ++number)
            InvokeOnMainThread(note, number);
    }).join();

    EXPECT_TRUE(ran.empty());
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(TakeUncaught(), ElementsAre("Exception: first"));
}

TEST_F(ThreadManagerTest, APostedEventReachesOnlyTheListenersOfThatMoment)
{
    Event<int> event;
    int sum = 0;
    event.Add([&](int value) { sum += value; });
    InvokeOnMainThread(event, 3);
    // Added after the post but before the frame that delivers it. Had it been called too, the sum
    // would be -1.
    event.Add([&] { sum = -1; });
    RunFrames();
    EXPECT_EQ(sum, 3);
}

TEST_F(ThreadManagerTest, ARoutineRunsUntilItIsStopped)
{
    int frames = 0;
    const auto routine = threads.RunRoutineOnMainThread([&] { return CountFrames(&frames); });
    RunFrames(3);
    threads.StopRunningOnMainThread(routine);
    RunFrames();
    // Read one frame after the stop, then compared after three more, so a last step during that
    // first frame would not count against it.
    const int atStop = frames;
    RunFrames(3);

    EXPECT_GT(atStop, 0);
    EXPECT_EQ(frames, atStop);
}

TEST_F(ThreadManagerTest, BackgroundWorkGivesItsResultOrLogsItsError)
{
    const CancellationSource canceled;
    canceled.Cancel();
    // Canceled before it is handed over, so the body must not run at all.
    const auto skipped = threads.RunOnParallelThread([](CancellationSource) { FAIL(); }, canceled.Token());
    // The work returns a task, and its Result is the inner 7, not a task within a task.
    const auto awaited = threads.RunOnParallelThread([](CancellationSource) { return FromResult(7); });
    // The exception does not reach the caller: the result is the default 0, and the message is
    // logged once.
    const auto failed = threads.RunOnParallelThread([](CancellationSource) -> int { throw Exception("boom"); });
    RunFrames(3);

    EXPECT_TRUE(skipped.IsCanceled());
    EXPECT_EQ(awaited.Result(), 7);
    EXPECT_EQ(failed.Result(), 0);
    EXPECT_EQ(log.Count("boom"), 1);
}

TEST_F(ThreadManagerTest, TheEndOfTheGameCancelsRunningBackgroundWork)
{
    std::atomic<bool> isRunning = false;
    std::atomic<bool> sawCancellation = false;
    threads.RunOnParallelThread([&](CancellationSource source) {
        isRunning = true;
        // A limit of ten seconds, so that a cancellation that does not come fails the test instead
        // of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!source.IsCancellationRequested() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        sawCancellation = source.IsCancellationRequested();
    });
    // Waits for the job to be running, since the end of work that has not started would be another
    // case.
    while (!isRunning)
        std::this_thread::yield();
    Jobs::Shutdown();
    // Read straight after Shutdown, so Shutdown has to wait for the job to finish. The job also
    // uses locals of this test by reference.
    EXPECT_TRUE(sawCancellation);
}

TEST_F(ThreadManagerTest, AForgottenTaskHandsItsErrorToTheHandlerOnly)
{
    const TaskSource<> source;
    std::vector<std::string> errors;
    FireAndForget(source.GetTask(), [&](std::exception_ptr error) { errors.push_back(MessageOf(error)); });
    source.SetException(std::make_exception_ptr(Exception("late")));
    const TaskSource<> canceled;
    FireAndForget(canceled.GetTask(), [&](std::exception_ptr error) {
        errors.push_back(MessageOf(error));
        // An error thrown by the handler itself is dropped: the log must not mention it.
        throw Exception("from the handler");
    });
    canceled.SetCanceled();
    const TaskSource<> unheard;
    FireAndForget(unheard.GetTask());
    unheard.SetException(std::make_exception_ptr(Exception("nobody asked")));
    RunFrames();
    EXPECT_THAT(errors, ElementsAre("late", "The task was canceled."));
    EXPECT_EQ(log.Count("from the handler"), 0);
    // Without a handler the failure is logged, never lost.
    EXPECT_EQ(log.Count("nobody asked"), 1);
}

}

}
