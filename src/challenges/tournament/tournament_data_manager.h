#pragma once

#include "challenges/core/stored_challenge_data_manager.h"
#include "challenges/tournament/tournament_bot.h"

namespace Tumbletile
{

/// What is stored of the tournament. Its keys are written in this order.
struct TournamentData : ChallengeData
{
    int tokensHeld = 0;
    bool hasOpenedGameBefore = false;
    /// The player has scored in this tournament, and its results are still to be claimed.
    bool isExpired = false;
    /// The player has joined; only then do wins score.
    bool tokensAreOn = false;
    /// Opens the leaderboard from the popup queue once the player has a score.
    bool forceOpenTournament = false;
    std::int64_t leaderboardStartTime = 0;
    std::int64_t eventStartDate = 0;
    std::vector<Bot> tournamentBots = {};
    /// Not stored: the start or the player's join read were dates that no clock could have written.
    bool eventStartDamaged = false;
    bool leaderboardStartDamaged = false;

    void Fields(JsonFields& field);
    /// The most that a window can give: no window outlasts the tournament's week, and no level is won in a second.
    static const int MostTokens;

    /// A score is never negative, and a player who has scored (the ended panel is owed) holds at least a star. One
    /// past what a window can give becomes the least, which ranks no higher than was won.
    void HoldToRange(RangeCheck& range);
    void HoldDates(RangeCheck& range);
};

/// Keeps the tournament's record. Each setter saves.
class TournamentDataManager final : public StoredChallengeDataManager<TournamentData>
{
public:
    static constexpr const char* SAVE_KEY = "TOURNAMENT_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<TournamentDataManager> Get();

    TournamentDataManager() : StoredChallengeDataManager(SAVE_KEY) {}

    const TournamentData& Record() const { return _record; }

    int GetTokensHeld() const { return _record.tokensHeld; }
    bool GetHasOpenedGameBefore() const { return _record.hasOpenedGameBefore; }
    bool GetIsExpired() const { return _record.isExpired; }
    bool GetTokensAreOn() const { return _record.tokensAreOn; }
    bool GetForceOpenTournament() const { return _record.forceOpenTournament; }
    bool GetIsSecondLoad() const { return _isSecondLoad; }
    std::int64_t GetLeaderBoardStartTime() const { return _record.leaderboardStartTime; }
    std::int64_t GetTournamentStartDate() const { return _record.eventStartDate; }
    /// Their scores and ranks change with each standings, and are stored with the next save.
    std::vector<Bot>& GetTournamentBots() { return _record.tournamentBots; }

    void SetTokensHeld(int tokens);
    void SetIsExpired(bool isExpired);
    void SetTokensAreOn(bool tokensAreOn);
    void SetForceOpenTournament(bool forceOpen);
    void SetLeaderBoardStartTime(std::int64_t ticks);
    void SetTournamentStartDate(std::int64_t ticks);
    void SetTournamentBots(std::vector<Bot> bots);
    /// A damaged start becomes `start`, that of the window open now, and a damaged join the start: the nearest moment
    /// at which the player could have joined. Saves when either was damaged.
    void MendDamagedStarts(DateTime start);
    /// Kept in memory only: the connection screen has waited once in this run.
    void SetSecondLoad() { _isSecondLoad = true; }

    static std::string GeneratePlayerID();

protected:
    /// A joined tournament has its 49 bots and one not joined none, as its reset left it. Bots past the 49 are dropped,
    /// and missing ones are drawn for the window that the player joined, from the moment of joining, as at the join.
    void HoldToSettings(TournamentData& record, RangeCheck& range) override;

private:
    bool _isSecondLoad = false;
};

}
