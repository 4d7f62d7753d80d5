#pragma once

#include "device/service.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tumbletile::Device
{

enum class LeaderboardTimespan
{
    Daily = 0,
    Weekly = 1,
    AllTime = 2,
};

enum class LeaderboardCollection
{
    Public = 0,
    Friends = 3,
};

/// The platform's service for players' accounts and leaderboards.
class GamesService : public Service<GamesService>
{
public:
    /// Called once, on a worker thread, with the value that was asked for or the reason of a failure.
    using Answer = std::function<void(bool succeeded, const std::string& text)>;

    static std::unique_ptr<GamesService> MakeLocal();

    virtual bool IsAvailable() const = 0;
    virtual void FixAvailability(Answer answer) = 0;
    virtual void SignIn(Answer answer) = 0;

    /// A score that cannot be sent is lost without a word.
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimespan timespan,
                                 LeaderboardCollection collection, Answer answer) = 0;
    virtual void GetPlayerId(Answer answer) = 0;
    virtual void GetPlayerDisplayName(Answer answer) = 0;
};

}
