/*
 * Supplies the price and video rules for the shared revive panel. The price rises with repeated
 * time-outs, the video button appears only when the rules allow it, and the first use of a video
 * is preceded by an explanation.
 */
#include "scenes/revive/revive_panel.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/helper/rewarded_video_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "ui_toolkit/messages/generic_modals.h"

namespace Tumbletile
{

// Only time-outs raise the price: with 0, 1, 2 and 3 such revives used it is 100, 150, 200 and
// again 200, the cap.
int RevivePanel::CoinsPriceFor(const LevelRuntimeData& levelData) const
{
    constexpr int rise = 50;
    constexpr int maxPrice = 200;
    if (levelData.loseType != LoseType::TimeRunsOut)
        return BasePrice;
    return std::min(BasePrice + rise * levelData.totalTimeRunsOutRevivesUsed, maxPrice);
}

void RevivePanel::SwitchAcquisitionMethod(LoseType loseType)
{
    const bool isVideoAllowed = RewardedVideoManager::IsRewardedVideoAllowedByRules();
    _ui.reviveVideoButton->Owner()->SetActive(isVideoAllowed);
    if (!isVideoAllowed)
        return;
    if (loseType == LoseType::TimeRunsOut)
        DataManager::Get()->UpdateTimeIsUpRewardedVideoAvailable();
    else
        DataManager::Get()->UpdateNoMoreMovesRewardedVideoAvailable();
}

// The flag is saved before the popup opens, so the explanation comes up once and later presses go
// straight to the video.
void RevivePanel::ReviveUsingRewardedVideo()
{
    if (Prefs::GetInt(ShownInfoPopupDataCacheKey) != 0)
        return ARevivePanel::ReviveUsingRewardedVideo();

    Prefs::SetInt(ShownInfoPopupDataCacheKey, 1);
    Prefs::Save();
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, _revivePanelBan);
    // Requests the video first and lifts the ban afterwards, so the ad does not return between
    // popup and video.
    const auto startVideo = [this] {
        ARevivePanel::ReviveUsingRewardedVideo();
        AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, _revivePanelBan);
    };
    DuriRadiDurozavEventsManager::Get()->ShowGenericMessagePopup(GenericModals::ShowRewardedInfo(
        startVideo, "dez_reward_revive_subtitle", "You will revive after\ntapping on the button and\nwatching a video",
        Sprite::Load("icons/video")));
}

}
