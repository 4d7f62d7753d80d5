/*
 * Shows the store list as a whole page with the coin balance in its header, and keeps banners
 * banned while it is open. The origin given at opening is passed to the list and remembered for
 * the offer that follows a close by the player.
 */
#include "scenes/store/full_screen_store_panel.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "kit/kit.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "scenes/store/store_list_template.h"
#include "scenes/store/store_popup.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

void FullScreenStorePanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.closeButton->OnClick.Add(this, &FullScreenStorePanel::OnClosedByPlayer);
    // The list gets this panel as its handler. A close that comes through CloseStorePopup makes no
    // coin offer; only the close button does.
    _ui.storePopup->Initialize(this);
}

void FullScreenStorePanel::ShowFullScreenStorePanel(StoreOpenOrigin origin)
{
    AdVisibilityBanManager::AddBanOnBanners(_adVisibilityBan);
    _storeOpenOrigin = origin;
    _ui.coinsText->SetText(ToText(DataManager::Get()->GetInventoryAmountOf(ConstantsDEZ::COINS_KEY)));
    _ui.storePopup->SetupView(origin, false, false);
    ShowPanel();
}

void FullScreenStorePanel::OnClosedByPlayer()
{
    // The page starts to hide and the banner ban is lifted before the coin offer is requested, so
    // the offer does not wait for the hiding to end.
    CloseStorePopup({});
    DuriRadiDurozavEventsManager::Get()->TryShowNeedMoreCoinsPopup(_storeOpenOrigin);
}

void FullScreenStorePanel::CloseStorePopup(Callback onClosed)
{
    AdVisibilityBanManager::RemoveBanOnBanners(_adVisibilityBan);
    HidePanel(std::move(onClosed));
}

Ref<FullScreenStorePanel> BuildFullScreenStorePanel(Ui::Node parent)
{
    const auto page = Kit::Page(parent, "FullScreenStore", Localized("store_title", "Store"));
    const auto coins = Kit::Pill(page.header, " ", {.icon = "icons/coin", .size = {270, 84}});
    coins.At(Ui::Anchor::Left, {48, 0});
    return page.root.Add<FullScreenStorePanel>({
        .panel = PagePanel(page),
        .storePopup = BuildStoreList(page.body, StoreHost::FullScreen),
        .closeButton = page.close,
        .coinsText = coins.label,
    });
}

}
