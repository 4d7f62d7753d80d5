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

TEST(Jobs, HaveFourWorkersOnSmallMachinesAndOneCoreLessUpToEight)
{
    const std::pair<unsigned, std::size_t> cases[] = {
        {0, 4}, {1, 4}, {2, 4}, {4, 4}, {5, 4}, {6, 5}, {8, 7}, {9, 8}, {15, 8}, {64, 8},
    };
    for (const auto& [cores, workers] : cases)
        EXPECT_EQ(Jobs::WorkerCountFor(cores), workers) << cores << " cores";
}

TEST(Jobs, RunAsManyAtOnceAsThereAreWorkersAndNoMore)
{
    const std::size_t workers = Jobs::WorkerCountFor(std::thread::hardware_concurrency());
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
