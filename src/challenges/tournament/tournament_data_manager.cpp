#include "challenges/tournament/tournament_data_manager.h"

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/format.h"
#include "runtime/random.h"

#include <utility>

namespace Tumbletile
{

const int TournamentData::MostTokens = AGameplayManager::MostStars * 7 * 24 * 60 * 60;

void TournamentData::Fields(JsonFields& field)
{
    field("EventEndTime", eventEndTime);
    field("FirstTimeShowing", firstTimeShowing);
    field("ShouldShowExpired", isExpired);
    field("LastTimeTokenCollected", lastTimeTokenCollected);
    field("TokensHeld", tokensHeld);
    field("HasOpenedGameBefore", hasOpenedGameBefore);
    field("TokensAreOn", tokensAreOn);
    field("ForceOpenTournament", forceOpenTournament);
    field("LeaderboardStartTime", leaderboardStartTime);
    field("EventStartDate", eventStartDate);
    field("TournamentBots", tournamentBots);
}

void TournamentData::HoldToRange(RangeCheck& range)
{
    const int least = isExpired ? 1 : 0;
    range("TokensHeld", tokensHeld, least, MostTokens, least);
}

void TournamentData::HoldDates(RangeCheck& range)
{
    ChallengeData::HoldDates(range);
    eventStartDamaged = range.Date("EventStartDate", eventStartDate, 0);
    leaderboardStartDamaged = range.Date("LeaderboardStartTime", leaderboardStartTime, 0);
}

void TournamentDataManager::MendDamagedStarts(DateTime start)
{
    if (!_record.eventStartDamaged && !_record.leaderboardStartDamaged)
        return;
    if (std::exchange(_record.eventStartDamaged, false))
        _record.eventStartDate = start.Ticks();
    if (std::exchange(_record.leaderboardStartDamaged, false))
        _record.leaderboardStartTime = _record.eventStartDate;
    Save();
}

Ref<TournamentDataManager> TournamentDataManager::Get()
{
    return FindOnce<TournamentDataManager>();
}

void TournamentDataManager::SetTokensHeld(int tokens)
{
    _record.tokensHeld = tokens;
    Save();
}

void TournamentDataManager::SetIsExpired(bool isExpired)
{
    _record.isExpired = isExpired;
    Save();
}

void TournamentDataManager::SetTokensAreOn(bool tokensAreOn)
{
    _record.tokensAreOn = tokensAreOn;
    Save();
}

void TournamentDataManager::SetForceOpenTournament(bool forceOpen)
{
    _record.forceOpenTournament = forceOpen;
    Save();
}

void TournamentDataManager::SetLeaderBoardStartTime(std::int64_t ticks)
{
    _record.leaderboardStartTime = ticks;
    Save();
}

void TournamentDataManager::SetTournamentStartDate(std::int64_t ticks)
{
    _record.eventStartDate = ticks;
    Save();
}

void TournamentDataManager::SetTournamentBots(std::vector<Bot> bots)
{
    _record.tournamentBots = std::move(bots);
    Save();
}

std::string TournamentDataManager::GeneratePlayerID()
{
    return Format("Player_{0:D6}", Random::Range(0, 1000000));
}

}
