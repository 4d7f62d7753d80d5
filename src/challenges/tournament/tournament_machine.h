#pragma once

#include "challenges/tournament/tournament_bot.h"
#include "engine/scene/component.h"
#include "ui_toolkit/pool/pooled_template.h"

#include <cstdint>

namespace Tumbletile
{

class TournamentBotController;
class TournamentController;
class TournamentDataManager;
class TournamentLeaderboardEntry;
class TournamentNicknameController;
class TournamentTooltip;
class TournamentWebView;

/// Where the rows of a leaderboard go: the list, and the sticky row that follows the player's row in it.
struct TournamentBoard
{
    Ref<SceneObject> leaderboardEntriesHolder;
    Ref<TournamentWebView> tournamentWebView;
};

/// The tournament's leaderboard: the player's score, the standings worked out from the bots' timelines, and the rows
/// on screen. The main and the ended panel each have a board, and the machine fills the one it was last shown on.
class TournamentMachine final : public Component
{
public:
    struct Wiring
    {
        Ref<TournamentTooltip> tournamentTooltip;
        Ref<TournamentBotController> tournamentBotController;
        PooledTemplate<TournamentLeaderboardEntry> leaderboardEntry;
        Ref<TournamentNicknameController> nicknameController;
    };

    explicit TournamentMachine(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetController(Ref<TournamentController> controller);
    void SetBoard(TournamentBoard board) { _board = std::move(board); }

    /// Joins the player: score 0 and new bots.
    void CreateNewEntries();
    /// The pace that the bots are drawn for, from the player's levels and days of play.
    static int PlayersPace();
    /// The player's share of a won level.
    void IncreaseToken(int amount);
    /// For the testers' menu: no analytics, and the standings stay as they were.
    void IncreaseTokenDev(int amount);

    std::int64_t TimeSinceEventActuallyStartedSeconds() const;
    std::int64_t GetUserStartOffsetSeconds() const;

    std::vector<Bot> LoadSavedEntries(std::int64_t currentTimeSinceTournamentStartSeconds,
                                      std::int64_t userStartOffsetSeconds);
    void UpdateSavedEntries();
    const std::vector<Bot>& UpdateEndedSavedEntries(std::int64_t current, std::int64_t offset);
    /// The final standings, at the end of the window.
    std::vector<Bot> FinalStandings();
    void LoadData();
    void LoadOldData();

    /// Rebuilds the rows of the board.
    void UpdateView();

    const std::string& PlayerName() const { return _playerBot.botName; }
    void SetPlayerName(const std::string& name);

    int TokensHeld() const { return _tokensHeld; }
    void SetTokensHeld(int tokens) { _tokensHeld = tokens; }
    const Ref<TournamentNicknameController>& NicknameController() const { return _ui.nicknameController; }
    const Ref<TournamentLeaderboardEntry>& SelectedEntry() const { return _selectedEntry; }
    const std::vector<Bot>& SortedEntries() const { return _sortedEntries; }
    const std::vector<Ref<TournamentLeaderboardEntry>>& ActiveEntries() const { return _activeTournamentEntries; }

private:
    TournamentDataManager& Record() const;
    Ref<TournamentLeaderboardEntry> CreateEntryView(const Bot& bot, const Ref<SceneObject>& holder);
    void UpdateBotEntryWithData(const Ref<TournamentLeaderboardEntry>& row, const Bot& bot);
    void StoreScore();

    Wiring _ui;
    Ref<TournamentController> _tournamentController;
    TournamentBoard _board;
    std::vector<Ref<TournamentLeaderboardEntry>> _activeTournamentEntries;
    Bot _playerBot;
    int _tokensHeld = 0;
    Ref<TournamentLeaderboardEntry> _selectedEntry;
    std::vector<Bot> _sortedEntries;
};

}
