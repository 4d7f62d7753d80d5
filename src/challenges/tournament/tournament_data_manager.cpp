/*
 * Keeps the tournament's record, repairs values that read back wrong, and redraws bots that are
 * missing. Fields ties the record to its stored keys, while HoldToRange and HoldDates check the
 * values and flag damaged dates. Those dates wait for MendDamagedStarts, because the right start
 * depends on the window that the controller finds. HoldToSettings fits the list of bots to whether
 * the player has joined.
 */
#include "challenges/tournament/tournament_data_manager.h"

#include "challenges/core/data_from_csv.h"
#include "challenges/tournament/tournament_bot_controller.h"
#include "challenges/tournament/tournament_machine.h"
#include "challenges/tournament/tournament_properties.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/format.h"
#include "runtime/random.h"

#include <utility>

namespace Tumbletile
{

// The week has 604,800 seconds, so if a win gave 3 stars at most, the bound would be 1,814,400.
const int TournamentData::MostTokens = AGameplayManager::MostStars * 7 * 24 * 60 * 60;

void TournamentData::Fields(JsonFields& field)
{
    field("EventEndTime", eventEndTime);
    field("FirstTimeShowing", firstTimeShowing);
    // The key differs from the field's name. Saved records are read by key, so changing this text
    // would lose the stored value.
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
    // An expired record holding 0 becomes 1, and an unexpired one holding -5 becomes 0.
    const int least = isExpired ? 1 : 0;
    range("TokensHeld", tokensHeld, least, MostTokens, least);
}

void TournamentData::HoldDates(RangeCheck& range)
{
    ChallengeData::HoldDates(range);
    // A damaged date falls back to 0, which also means that none was set, so the flag is what
    // tells the two apart.
    eventStartDamaged = range.Date("EventStartDate", eventStartDate, 0);
    leaderboardStartDamaged = range.Date("LeaderboardStartTime", leaderboardStartTime, 0);
}

void TournamentDataManager::MendDamagedStarts(DateTime start)
{
    if (!_record.eventStartDamaged && !_record.leaderboardStartDamaged)
        return;
    if (std::exchange(_record.eventStartDamaged, false))
        _record.eventStartDate = start.Ticks();
    // This must follow the event's start, which it copies. If both were damaged, both become
    // `start`; if only the join was, it takes the start already stored.
    if (std::exchange(_record.leaderboardStartDamaged, false))
        _record.leaderboardStartTime = _record.eventStartDate;
    Save();
}

namespace
{

/// The 49 bots of the window that a joined tournament began at, for a player who joined when the record says.
std::vector<Bot> DrawBotsOfJoinedWindow(const TournamentData& record)
{
    const auto properties = GameConfiguration::Get().tournamentProperties.As<TournamentProperties>();
    // Without windows there is nothing to draw from, so blank bots keep the count at 49.
    if (!properties || properties->dateSettings.empty())
        return std::vector<Bot>(TournamentBots::NUM_BOTS);
    const auto& windows = properties->dateSettings;
    const DateTime now = AppTime::Get()->CurrentDateTime();
    // A start that was damaged is that of the window open now, as the controller mends it.
    std::optional<DateHandler> found;
    if (record.eventStartDate != 0)
        found = TournamentWindows::FindStartingAt(windows, DateTime(record.eventStartDate));
    // Tries the window the record began in, then the one open now, then the first configured,
    // which exists because an empty list has returned above.
    const DateHandler window = found.value_or(TournamentWindows::FindCurrent(windows, now).value_or(windows.front()));
    const std::int64_t start = record.eventStartDate != 0 ? record.eventStartDate
                                                          : TournamentWindows::WindowOf(window, now).activation.Ticks();
    // With no join stored, the player counts as joining at the start, 0 seconds in.
    const std::int64_t joined = record.leaderboardStartTime != 0 ? record.leaderboardStartTime : start;
    const auto& rows = AssetLink<DataFromCSV>(TournamentBots::NamesAsset)->dataList;
    return TournamentBots::GenerateBotData(TournamentMachine::PlayersPace(),
                                           TournamentBots::JoinMinutes((joined - start) / TimeSpan::TicksPerSecond),
                                           window, rows.empty() ? std::vector<std::string>() : rows.front().columns);
}

}

void TournamentDataManager::HoldToSettings(TournamentData& record, RangeCheck& range)
{
    const bool joined = record.tokensAreOn || record.isExpired;
    std::vector<Bot> drawn;
    range.Entries("TournamentBots", record.tournamentBots, joined ? TournamentBots::NUM_BOTS : 0,
                  [&](std::size_t index) {
                      // The draw is made once, on first need, and shared. If entries 47 and 48 are
                      // missing, both come from the same set at their own indices, and a complete
                      // list costs no draw.
                      if (drawn.empty())
                          drawn = DrawBotsOfJoinedWindow(record);
                      return drawn.at(index);
                  });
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
    // Pads to six digits, so 42 gives Player_000042. Nothing checks for repeats, so two players
    // can get the same one.
    return Format("Player_{0:D6}", Random::Range(0, 1000000));
}

}
