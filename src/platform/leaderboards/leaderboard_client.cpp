/*
 * Hands requests to the games service and carries each answer back to the callbacks of whoever
 * asked. A proxy stores the callbacks when a request is made, and the answer it gives out logs a
 * line, takes the callbacks and runs the fitting one on the main thread. Scores are sent without
 * an answer.
 */
#include "platform/leaderboards/leaderboard_client.h"

#include "foundation/logging/debug.h"
#include "foundation/threading/action_extensions.h"

#include <mutex>
#include <utility>

namespace Tumbletile
{

using Device::GamesService;

// The constructor fills this aggregate by position, so the two lines must stay its first members,
// in this order.
struct LeaderboardProxy::State
{
    std::string successLine;
    std::string failureLine;
    std::mutex mutex;
    LeaderboardCallbacks callbacks;

    // Swaps under the lock, as a request and an answer may come from different threads. The old
    // callbacks are returned, so they are destroyed after the lock is released.
    LeaderboardCallbacks Exchange(LeaderboardCallbacks next)
    {
        std::lock_guard lock(mutex);
        return std::exchange(callbacks, std::move(next));
    }
};

LeaderboardProxy::LeaderboardProxy(std::string successLine, std::string failureLine)
    : _state(std::make_shared<State>(std::move(successLine), std::move(failureLine)))
{
}

GamesService::Answer LeaderboardProxy::Expect(LeaderboardCallbacks callbacks) const
{
    _state->Exchange(std::move(callbacks));
    // The answer shares the state, so it stays valid even if the proxy is gone by then.
    return [state = _state](bool succeeded, const std::string& text) {
        Debug::Log((succeeded ? state->successLine : state->failureLine) + text);
        // Taking the callbacks out leaves empty ones behind, so a second answer finds nothing to
        // run.
        const LeaderboardCallbacks pending = state->Exchange({});
        InvokeOnMainThread(succeeded ? pending.onSuccess : pending.onFailure, text);
    };
}

void LeaderboardClient::SignIn(LeaderboardCallbacks callbacks) const
{
    GamesService::Get().SignIn(_signInProxy.Expect(std::move(callbacks)));
}

void LeaderboardClient::SubmitScore(const std::string& leaderboardId, std::int64_t score) const
{
    GamesService::Get().SubmitScore(leaderboardId, score);
}

void LeaderboardClient::ShowLeaderboard(const std::string& leaderboardId, Device::LeaderboardTimespan timeSpan,
                                        Device::LeaderboardCollection collection, LeaderboardCallbacks callbacks) const
{
    GamesService::Get().ShowLeaderboard(leaderboardId, timeSpan, collection,
                                        _leaderboardShowProxy.Expect(std::move(callbacks)));
}

void LeaderboardClient::GetPlayerId(LeaderboardCallbacks callbacks) const
{
    GamesService::Get().GetPlayerId(_getPlayerDataProxy.Expect(std::move(callbacks)));
}

void LeaderboardClient::GetPlayerDisplayName(LeaderboardCallbacks callbacks) const
{
    GamesService::Get().GetPlayerDisplayName(_getPlayerDataProxy.Expect(std::move(callbacks)));
}

bool GooglePlayServicesHelper::AreGooglePlayServicesAvailable()
{
    return GamesService::Get().IsAvailable();
}

void GooglePlayServicesHelper::FixGooglePlayServicesAvailability(LeaderboardCallbacks callbacks) const
{
    GamesService::Get().FixAvailability(_proxy.Expect(std::move(callbacks)));
}

}
