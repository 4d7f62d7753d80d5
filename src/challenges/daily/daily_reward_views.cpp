/*
 * Showing the main panel also clears the record's first-showing flag and stores a preference, once
 * the base panel's own OnShow has run.
 */
#include "challenges/daily/daily_reward_views.h"

#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "engine/storage/prefs.h"

namespace Tumbletile
{

void DailyRewardViewMain::OnShow(Callback)
{
    ChallengeMainPanel::OnShow({});
    DailyRewardDataManager::Get()->SetFirstTimeShowing(false);
    Prefs::SetInt(DailyRewardController::DailyFirstForceKey, 1);
}

}
