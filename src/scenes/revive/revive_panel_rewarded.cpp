/*
 * Decides when the player is offered a video and when coins, and adds the home and replay exits.
 * One flag, _usedRewardedVideo, carries the rule: RewardUser sets it, SwitchAcquisitionMethod
 * reads it, and the opening of a level clears it.
 */
#include "scenes/revive/revive_panel_rewarded.h"

#include "device/network.h"
#include "engine/ui/button.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{

void RevivePanelRewarded::OnCreate()
{
    ARevivePanel::OnCreate();
    _homeButton->OnClick.Add(this, [this] { ClosePanel(); });
    _replayButton->OnClick.Add(this, [this] { HideThen([] { DataManager::Get()->OpenLevel(true); }); });
    DuriRadiDurozavEventsManager::Get()->OnLevelOpeningEvent.Add(this, [this] { _usedRewardedVideo = false; });
}

void RevivePanelRewarded::SwitchAcquisitionMethod(LoseType)
{
    // Both conditions must hold; losing the network alone is enough to bring the coins button
    // back. The two buttons get opposite states, so exactly one is active.
    const bool offersVideo =
        !_usedRewardedVideo && Device::InternetReachability() != Device::NetworkReachability::NotReachable;
    _ui.reviveVideoButton->Owner()->SetActive(offersVideo);
    _ui.reviveCoinsButton->Owner()->SetActive(!offersVideo);
}

void RevivePanelRewarded::RewardUser()
{
    _usedRewardedVideo = true;
    ARevivePanel::RewardUser();
}

void RevivePanelRewarded::SetButtonsInteractable(bool interactable)
{
    ARevivePanel::SetButtonsInteractable(interactable);
    _homeButton->SetInteractable(interactable);
    _replayButton->SetInteractable(interactable);
}

}
