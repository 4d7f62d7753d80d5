/*
 * Keeps the player's score, works out the standings from the stored bots and the player together,
 * and turns them into rows on the current board. Joining, a won level, a reload and the final
 * results all go through LoadSavedEntries, and UpdateView draws what was last put in
 * _sortedEntries, so a reload has to come before it. Score, bots and joining time live in the
 * controller's record, so SetController must run before they are read. Ranks count from 0 here and
 * become places from 1 when a row is filled.
 */
#include "challenges/tournament/tournament_machine.h"

#include "analytics/api/challenge_events.h"
#include "analytics/api/dez_analytics_controller.h"
#include "analytics/custom_events/custom_event_lib.h"
#include "challenges/tournament/tournament_bot_controller.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_data_manager.h"
#include "challenges/tournament/tournament_leaderboard_entry.h"
#include "challenges/tournament/tournament_nickname_controller.h"
#include "challenges/tournament/tournament_properties.h"
#include "challenges/tournament/tournament_web_view.h"
#include "engine/storage/prefs.h"
#include "metagame/clock/app_time.h"
#include "metagame/hub/data_manager.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/format.h"
#include "runtime/rounding.h"
#include "ui_toolkit/pool/pool_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

std::int64_t WholeSeconds(std::int64_t ticks)
{
    return ticks / TimeSpan::TicksPerSecond;
}

std::int64_t Now()
{
    return AppTime::Get()->CurrentDateTicks();
}

// Falls back to GeneratePlayerID when there is no leaderboard controller, so the player's row can
// be built without that service.
std::string StoredPlayerName()
{
    const auto leaderboard = DEZLeaderBoardController::Get();
    return leaderboard ? leaderboard->GetPlayerName() : TournamentDataManager::GeneratePlayerID();
}

}

void TournamentMachine::SetController(Ref<TournamentController> controller)
{
    _tournamentController = std::move(controller);
    _ui.tournamentBotController->SetController(_tournamentController);
    _ui.nicknameController->SetMachine(this);
}

TournamentDataManager& TournamentMachine::Record() const
{
    return _tournamentController->Record();
}

std::int64_t TournamentMachine::TimeSinceEventActuallyStartedSeconds() const
{
    return WholeSeconds(Now() - _tournamentController->EventStartDate().Ticks());
}

// Seconds from the start of the event to the moment the player joined: joining two hours in gives
// 7200.
std::int64_t TournamentMachine::GetUserStartOffsetSeconds() const
{
    return WholeSeconds(Record().GetLeaderBoardStartTime() - _tournamentController->EventStartDate().Ticks());
}

// Joining and scoring.

int TournamentMachine::PlayersPace()
{
    // A missing hub counts as level 0 and a missing event library as 0 sessions.
    const auto hub = DataManager::Get();
    const auto customEvents = CustomEventLib::Instance();
    return TournamentBots::TargetEntries(hub ? hub->GlobalLevelIndex() : 0,
                                         customEvents ? customEvents->TotalDailySessions() : 0);
}

void TournamentMachine::CreateNewEntries()
{
    TournamentDataManager& record = Record();
    _tokensHeld = 0;
    // Set before UpdateSavedEntries runs below, since the player's offset is measured from this
    // time.
    record.SetLeaderBoardStartTime(Now());

    std::vector<Bot> bots = _ui.tournamentBotController->GenerateBotData(
        PlayersPace(), TournamentBots::JoinMinutes(TimeSinceEventActuallyStartedSeconds()));
    record.SetTokensHeld(_tokensHeld);
    record.SetLastTimeTokenCollected(0);
    record.SetTournamentBots(std::move(bots));
    // FinalStandings measures from this stored start, so the results can still be worked out once
    // the controller's own start date has moved on.
    record.SetTournamentStartDate(_tournamentController->EventStartDate().Ticks());
    record.Save();
    UpdateSavedEntries();
}

void TournamentMachine::StoreScore()
{
    TournamentDataManager& record = Record();
    record.SetLastTimeTokenCollected(Now());
    record.SetIsExpired(true);
    record.SetTokensHeld(_tokensHeld);
    record.Save();
}

void TournamentMachine::IncreaseToken(int amount)
{
    using namespace AnalyticStrings;
    // Tested before the amount is added, because a score below 1 is what marks the first tokens of
    // a tournament. The period id goes to Prefs as well, since the ended panel sends its end event
    // only if that key exists.
    if (_tokensHeld < 1)
    {
        const std::string periodId = _tournamentController->FindCurrentActivePeriod();
        Prefs::SetString(TOURNAMENT_STATE, periodId);
        DEZAnalyticsController::SendEvent([periodId] {
            Analytics::SendChallengeStartEvent({periodId, "1", TOURNAMENT_NAME, TOURNAMENT_STATE, ACTIVE});
        });
    }
    _tokensHeld = AddSaturated(_tokensHeld, amount);
    // LoadSavedEntries takes the player's score from the record, not from _tokensHeld, so the
    // score is stored before the standings are worked out again.
    StoreScore();
    DEZAnalyticsController::SendEvent(
        [score = ToText(_tokensHeld)] { Analytics::SetChallengeState(TOURNAMENT_STATE, score); });
    UpdateSavedEntries();
}

void TournamentMachine::IncreaseTokenDev(int amount)
{
    _tokensHeld = AddSaturated(_tokensHeld, amount);
    StoreScore();
}

// Standings.

std::vector<Bot> TournamentMachine::LoadSavedEntries(std::int64_t currentTimeSinceTournamentStartSeconds,
                                                     std::int64_t userStartOffsetSeconds)
{
    std::vector<Bot>& stored = Record().GetTournamentBots();
    // A copy, so that the player can be ranked with the bots without entering the stored list. The
    // player is appended last, which keeps each bot at the same index in both lists.
    std::vector<Bot> rows = stored;
    rows.push_back({.botName = StoredPlayerName(), .score = Record().GetTokensHeld(), .isPlayer = true});
    const std::vector<int> order =
        TournamentBots::CalculateBots(rows, currentTimeSinceTournamentStartSeconds, userStartOffsetSeconds);

    // The order holds indexes into rows: {2, 0, 1} puts the third row first. The rows themselves
    // stay where they are, which the copying back below relies on.
    std::vector<Bot> sorted;
    sorted.reserve(rows.size());
    for (const int index : order)
        sorted.push_back(rows[index]);
    // The stored bots keep their latest places, for the next save.
    for (std::size_t index = 0; index < stored.size(); ++index)
    {
        stored[index].rank = rows[index].rank;
        stored[index].score = rows[index].score;
    }
    // The last row is still the player's, as only the sorted copy changes the order.
    _tournamentController->UpdateButtonsRankText(rows.back().rank);
    return sorted;
}

void TournamentMachine::UpdateSavedEntries()
{
    _sortedEntries = LoadSavedEntries(TimeSinceEventActuallyStartedSeconds(), GetUserStartOffsetSeconds());
}

const std::vector<Bot>& TournamentMachine::UpdateEndedSavedEntries(std::int64_t current, std::int64_t offset)
{
    _sortedEntries = LoadSavedEntries(current, offset);
    return _sortedEntries;
}

// Both times are measured from the stored start, so the current time plays no part. With an end
// three days after the start, the first value is 259200.
std::vector<Bot> TournamentMachine::FinalStandings()
{
    const TournamentDataManager& record = Record();
    const std::int64_t start = record.GetTournamentStartDate();
    return LoadSavedEntries(WholeSeconds(record.GetEventEndTime() - start),
                            WholeSeconds(record.GetLeaderBoardStartTime() - start));
}

void TournamentMachine::LoadData()
{
    _tokensHeld = Record().GetTokensHeld();
    UpdateSavedEntries();
}

void TournamentMachine::LoadOldData()
{
    _tokensHeld = Record().GetTokensHeld();
    _sortedEntries = FinalStandings();
}

// Rows.

void TournamentMachine::UpdateView()
{
    _board.tournamentWebView->Clear();
    // One list serves both boards, so this also returns rows that were created for the board shown
    // before.
    for (const auto& row : _activeTournamentEntries)
        PoolManager::Return(row);
    _activeTournamentEntries.clear();
    for (const Bot& bot : _sortedEntries)
        _activeTournamentEntries.push_back(CreateEntryView(bot, _board.leaderboardEntriesHolder));
}

Ref<TournamentLeaderboardEntry> TournamentMachine::CreateEntryView(const Bot& bot, const Ref<SceneObject>& holder)
{
    const auto row = PoolManager::InstantiatePooledObject(_ui.leaderboardEntry, holder);
    // Rows are created in the order of the standings. Moving each one to the end keeps the list in
    // that order, wherever a reused row stood before.
    row->Owner()->SetAsLastSibling();
    UpdateBotEntryWithData(row, bot);
    return row;
}

void TournamentMachine::UpdateBotEntryWithData(const Ref<TournamentLeaderboardEntry>& row, const Bot& bot)
{
    const RewardList& prizes = MiniGameRewardCalculator::CalculateTournamentReward(
        bot.rank, _tournamentController->GetCastProperties().tournamentRewards);
    // Stays empty for a bot, so only the player's own name opens the nickname panel.
    std::function<void()> onClicked;
    if (bot.isPlayer)
        onClicked = [nickname = _ui.nicknameController] { nickname->OnShow(); };
    // The rank counts from 0 and the row's place from 1, so rank 0 is shown as place 1.
    row->ApplyData(bot.rank + 1, bot.botName, bot.score, _ui.tournamentTooltip,
                   MiniGameRewardCalculator::CalculateDescription(prizes), bot.isPlayer, std::move(onClicked));
    if (bot.isPlayer)
    {
        // The nickname panel prefills its field from this copy, so PlayerName follows the
        // standings only once the rows are built.
        _playerBot = bot;
        _board.tournamentWebView->SetPlayerEntry(row);
        _selectedEntry = row;
    }
}

// Renames the row on screen directly instead of rebuilding the board. Standings worked out earlier
// keep the old name until the next LoadSavedEntries asks for it again.
void TournamentMachine::SetPlayerName(const std::string& name)
{
    _playerBot.botName = name;
    if (_selectedEntry)
        _selectedEntry->ChangeName(name);
    if (const auto leaderboard = DEZLeaderBoardController::Get())
        leaderboard->SetPlayerName(name);
}

}
