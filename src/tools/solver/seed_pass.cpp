#include "tools/solver/seed_pass.h"

#include "runtime/cancellation.h"
#include "tools/solver/solver_pool.h"

#include <atomic>
#include <deque>
#include <future>

namespace Tumbletile::Tester
{

namespace
{

/// Seeds take different times, and a worker may share its core with other work: seeds filed in order need room to
/// run ahead of a slow one, or the other workers wait for it. With two a worker, the pass kept five of eight cores
/// busy; the finished seeds waiting to be filed are small.
constexpr int SeedsAheadPerWorker = 8;

}

void PlaySeedPass(SolverPool& pool, const std::shared_ptr<const SolverBoard::Blueprint>& board, int first, int end,
                  const SeedSettings& settings, const CancellationToken& token, const SeedFiling& file)
{
    // Seeds in flight stop early once the pass has its answer.
    const auto passOver = std::make_shared<std::atomic<bool>>(false);
    const auto stop = [passOver, token] {
        return passOver->load(std::memory_order_relaxed) || token.IsCancellationRequested();
    };

    std::deque<std::future<SeedOutcome>> inFlight;
    const auto settle = [&] {
        passOver->store(true);
        for (auto& outcome : inFlight)
            outcome.wait();
    };
    const int window = SeedsAheadPerWorker * pool.Threads();
    int next = first;
    try
    {
        for (int seed = first; seed < end; ++seed)
        {
            while (next < end && std::ssize(inFlight) < window)
            {
                auto promise = std::make_shared<std::promise<SeedOutcome>>();
                inFlight.push_back(promise->get_future());
                pool.Submit([promise, board, nextSeed = next, settings, stop] {
                    try
                    {
                        promise->set_value(PlaySeed(board, nextSeed, settings, stop));
                    }
                    catch (...)
                    {
                        promise->set_exception(std::current_exception());
                    }
                });
                ++next;
            }
            SeedOutcome outcome = inFlight.front().get();
            inFlight.pop_front();
            if (!file(outcome))
                break;
        }
    }
    catch (...)
    {
        settle();
        throw;
    }
    settle();
}

}
