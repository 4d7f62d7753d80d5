/*
 * Occupies as many workers as the runtime reports with jobs that block on one condition variable,
 * then queues one job more. The extra job must stay unrun until the blocked ones are released.
 */
#include "runtime/jobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Tumbletile
{
namespace
{

TEST(Jobs, RunAsManyAtOnceAsThereAreWorkersAndNoMore)
{
    const std::size_t workers = Jobs::WorkerCount();
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t running = 0;
    bool released = false;
    bool extraRan = false;
    for (std::size_t job = 0; job < workers; ++job)
    {
        Jobs::Enqueue([&] {
            std::unique_lock lock(mutex);
            ++running;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
        });
    }
    Jobs::Enqueue([&] {
        std::scoped_lock lock(mutex);
        extraRan = true;
    });

    {
        std::unique_lock lock(mutex);
        // An expectation rather than an assertion, because the test has to go on to the release
        // even when this times out: the blocked jobs refer to locals of this function.
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return running == workers; }));
    }
    // A worker beyond the count would take the last job while the others wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::scoped_lock lock(mutex);
        EXPECT_FALSE(extraRan);
        released = true;
    }
    changed.notify_all();
    Jobs::Settle();
    EXPECT_TRUE(extraRan);
}

}
}
