#pragma once

#include "challenges/tournament/tournament_bot.h"
#include "engine/assets/asset_link.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Tumbletile
{

class DataFromCSV;
struct DateHandler;
class TournamentController;

/// The rules by which the tournament's opponents are made and ranked. They need no scene.
namespace TournamentBots
{

inline constexpr int NUM_BOTS = 49;
inline constexpr int MINIMUM_TOP_BOT_SCORE = 50;
inline constexpr int MIN_TIME_BETWEEN_LEVEL_COMPLETE_SECONDS = 120;
inline constexpr int BOTS_PRE_START_OFFSET_MINUTES = 60;
inline constexpr int HOURS_OF_PLAY = 96;
/// The names that bots are drawn from: the first row of this table.
inline constexpr const char* NamesAsset = "player_names";

/// Bot `j`'s final score as a share of the top bot's.
std::span<const float> TargetScoreDistributionRatios();
/// How likely a bot is to play in each hour after the window's start.
std::span<const float> PlayFrequencyWeightByHour();

/// The minute from which the bots play: an hour before the player joined, and not before the window opened.
int CalculateStartOffsetMinutes(int userStartMinutes);

/// The minute of the window at which the bots are drawn for a player who joined that many seconds after its start:
/// bounded, so that a player who joins late still meets some.
int JoinMinutes(std::int64_t secondsSinceStart);

/// The pace that the top bot's score grows with: twice the player's levels for each day played, and at least 1.
int TargetEntries(int levelIndex, std::int64_t dailySessions);

/// Moves each moment that comes too soon after the one before it, from the second `fromSecond` on.
void SpaceTimeline(std::vector<int>& timeline, int fromSecond);

/// Makes the 49 bots for a player who joined `minutes` after the start of `window`, and whose pace is
/// `targetEntries`. Names are drawn from `names` without repeating while there are enough.
std::vector<Bot> GenerateBotData(int targetEntries, int minutes, const DateHandler& window,
                                 const std::vector<std::string>& names);

/// Gives each bot its score and rank as of `now`, and returns their indices in rank order; both times are seconds after
/// the window's start. Of two rows with the same score, the one that comes later in `bots` ranks higher, so the
/// player, last, wins every tie. Seconds are 64 bits, as a player who has not joined is billions of seconds away.
std::vector<int> CalculateBots(std::vector<Bot>& bots, std::int64_t now, std::int64_t userStartOffsetSeconds);

}

/// Makes the bots of a tournament from the names of the simulated players. The tournament's machine owns it.
class TournamentBotController final : public Component
{
public:
    struct Wiring
    {
        AssetLink<DataFromCSV> tournamentCsvReader;
    };

    explicit TournamentBotController(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetController(Ref<TournamentController> controller) { _tournamentController = std::move(controller); }

    static int CalculateStartOffsetMinutes(int userStartMinutes)
    {
        return TournamentBots::CalculateStartOffsetMinutes(userStartMinutes);
    }

    /// For the window that is current now; throws when there is none.
    std::vector<Bot> GenerateBotData(int targetEntries, int timeTournamentTookToStartInMinutes) const;

private:
    Wiring _ui;
    Ref<TournamentController> _tournamentController;
};

}
