#pragma once

#include "device/leaderboards/games_service.h"

#include <memory>

namespace Tumbletile
{

/// What the caller of the leaderboard plug-in wants done with its answer. Either action may be empty.
struct LeaderboardCallbacks
{
    /// Takes the player's id or name where one was asked for.
    std::function<void(const std::string&)> onSuccess = {};
    std::function<void(const std::string& reason)> onFailure = {};
};

/// Holds the callbacks of one kind of request until its first answer. A new request replaces a pending one.
class LeaderboardProxy
{
public:
    /// The beginnings of the lines that are logged for the two answers.
    LeaderboardProxy(std::string successLine, std::string failureLine);

    /// The answer to hand to the plug-in. The callbacks run on the main thread.
    Device::GamesService::Answer Expect(LeaderboardCallbacks callbacks) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// Passes requests to the leaderboard plug-in, and its answers back.
class LeaderboardClient
{
public:
    void SignIn(LeaderboardCallbacks callbacks) const;
    void SubmitScore(const std::string& leaderboardId, std::int64_t score) const;
    void ShowLeaderboard(const std::string& leaderboardId, Device::LeaderboardTimespan timeSpan,
                         Device::LeaderboardCollection collection, LeaderboardCallbacks callbacks) const;

    /// These two share a proxy: ask for one at a time.
    void GetPlayerId(LeaderboardCallbacks callbacks) const;
    void GetPlayerDisplayName(LeaderboardCallbacks callbacks) const;

private:
    LeaderboardProxy _signInProxy{"LeaderboardClient: onSignInSuccess called",
                                  "LeaderboardClient: onSignInFailure called with reason: "};
    LeaderboardProxy _leaderboardShowProxy{"LeaderboardClient: onLeaderboardShown called",
                                           "LeaderboardClient: onLeaderboardNotShown called with reason: "};
    LeaderboardProxy _getPlayerDataProxy{"LeaderboardClient: onGetPlayerIdSuccess called with id: ",
                                         "LeaderboardClient: onGetPlayerIdFailure called with reason: "};
};

/// Checks that the services behind the plug-in are there, and asks the platform to repair them.
class GooglePlayServicesHelper
{
public:
    static bool AreGooglePlayServicesAvailable();
    void FixGooglePlayServicesAvailability(LeaderboardCallbacks callbacks) const;

private:
    LeaderboardProxy _proxy{"GooglePlayServicesHelper: onSuccess called",
                            "GooglePlayServicesHelper: onFailure called with reason: "};
};

}
