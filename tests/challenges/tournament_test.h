#pragma once

#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/tournament/tournament_bot_controller.h"
#include "challenges/tournament/tournament_data_manager.h"
#include "runtime/date_time.h"
#include "runtime/format.h"

namespace Tumbletile
{

/// The record of a tournament that ended on the Monday night before the driver's first day, with its results still
/// to be claimed. Its bots never played, so the player is first.
inline std::string PendingTournamentResults(int tokens = 5)
{
    std::string bots;
    for (int bot = 0; bot < TournamentBots::NUM_BOTS; ++bot)
        bots += Format(R"({0}{{"Timeline":[],"botName":"Bot {1}","rank":0,"score":0,"isPlayer":false}})",
                       bot == 0 ? "" : ",", bot + 1);
    return Format(R"({{"EventEndTime":{0},"FirstTimeShowing":false,"ShouldShowExpired":true,"TokensHeld":{1},)"
                  R"("TokensAreOn":true,"LeaderboardStartTime":{2},"EventStartDate":{3},"TournamentBots":[{4}]}})",
                  DateTime(2026, 3, 3).Ticks(), tokens, DateTime(2026, 2, 27, 10).Ticks(),
                  DateTime(2026, 2, 27).Ticks(), bots);
}

/// Today's daily gift has been offered already, so that nothing else pays on the way home.
inline void SetDailyGiftSeen(DateTime now)
{
    Prefs::SetString(DailyRewardDataManager::KEY_FOR_SAVE,
                     Format(R"({{"LastTimeShown": {0}, "FirstTimeShowing": false}})", now.Date().Ticks()));
}

inline bool TournamentResultsPending()
{
    return Prefs::GetString(TournamentDataManager::SAVE_KEY).find(R"("ShouldShowExpired":true)") != std::string::npos;
}

}
