/*
 * Offers the announcement to the popup queue and records that it has been shown. OnStart registers
 * the panel, HandlePopupToShow says whether it is due, Show opens it, and Close reports back to
 * the PopupManager.
 */
#include "metagame/community/community_unlocked_panel.h"

#include "engine/ui/button.h"
#include "metagame/community/community_data_manager.h"
#include "metagame/config/game_features.h"
#include "metagame/popups/popup_manager.h"
#include "scenes/footer/footer_controller.h"

namespace Tumbletile
{

void CommunityUnlockedPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.openCommunityButton->OnClick.Add(this, &CommunityUnlockedPanel::Close);
    _ui.closeButton->OnClick.Add(this, &CommunityUnlockedPanel::Close);
}

void CommunityUnlockedPanel::OnStart()
{
    PanelWithBackground::OnStart();
    if (GameFeatures::BottomNavigationEnabled())
        SendMyselfToPopup();
}

// CommunityDataManager::Load must have run, or an announcement already made would look due.
Ref<IPopup> CommunityUnlockedPanel::HandlePopupToShow()
{
    const bool isDue = IsCommunityUnlocked() && !CommunityDataManager::Get()->GetActivated();
    return isDue ? this : nullptr;
}

void CommunityUnlockedPanel::Show()
{
    // Saved before the panel opens, so quitting while it is up does not bring it back.
    CommunityDataManager::Get()->SetActivated(true);
    ShowPanel(AnimationDuration);
}

void CommunityUnlockedPanel::Close()
{
    HidePanel([] { PopupManager::Instance().OnPopupClosed(); }, AnimationDuration);
}

void CommunityUnlockedPanel::GoToCommunity()
{
    FooterController::Get()->GoToCommunity(true);
    Close();
}

}
