/*
 * Guards the community tab with a button whose tap either switches the tab's toggle on or flashes
 * a tooltip naming the unlock level. IsCommunityUnlocked decides at each tap and each tint, so no
 * unlocked flag is kept here. OnCreate fills the tooltip once, while the icon's tint follows
 * OnEnable and game flow changes.
 */
#include "metagame/community/community_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "kit/labels.h"
#include "kit/panels.h"
#include "metagame/community/community_data_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"

namespace Tumbletile
{

void CommunityButton::OnCreate()
{
    // Scale zero keeps the tooltip invisible until ShowTooltip flashes it.
    _ui.communityToolkit->SetLocalScale(0);
    _ui.button->OnClick.Add(this, &CommunityButton::TryOpenCommunity);
    const int unlockLevel = GameConfiguration::Get().communityUnlockLevel;
    Kit::SetText(_ui.unlockLevelText,
                 Localized("dez_community_unlock_level", "Unlocks after level {0}").With(unlockLevel));

    // The tab stays enabled while the level that unlocks it is played.
    DuriRadiDurozavEventsManager::Get()->OnGameFlowStateChangedEvent.Add(this, &CommunityButton::TintIcon);
}

void CommunityButton::TintIcon()
{
    _ui.communityImage->SetColor(IsCommunityUnlocked() ? Color::White() : Color::Gray());
}

void CommunityButton::TryOpenCommunity()
{
    if (IsCommunityUnlocked())
        OpenCommunity();
    else
        ShowTooltip();
}

void CommunityButton::ShowTooltip()
{
    Kit::FlashTooltip(_ui.communityToolkit);
}

void CommunityButton::OpenCommunity()
{
    _ui.toggle->SetIsOn(true);
}

}
