/*
 * Shows the store as a dialog and keeps banner ads away while it is open. `Show` stores the
 * caller's callback and adds the ban, and `CloseStorePopup` runs the one and removes the other, so
 * each opening should end in that method and not in a bare `HidePanel`.
 */
#include "scenes/store/compact_store_popup_panel.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "analytics/api/gameplay_events.h"
#include "kit/kit.h"
#include "platform/native/native.h"
#include "scenes/store/store_list_template.h"
#include "scenes/store/store_popup.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

void CompactStorePopupPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.closeButton->OnClick.Add(this, [this] { CloseStorePopup({}); });
    _ui.storeView->Initialize(this);
}

void CompactStorePopupPanel::Show(StoreOpenOrigin origin, bool isExpand, Callback onCloseCallback)
{
    // Replaces the callback of an earlier opening, which is then not called.
    _onCloseCallback = std::move(onCloseCallback);
    AdVisibilityBanManager::AddBanOnBanners(_popupOnScreenBan);
    SetupTablet();
    _ui.storeView->SetupView(origin, true, isExpand);
    ShowPanel();
    Analytics::ShowScreen(AppScreen::Store);
}

// Narrows the window by the same inset on both sides: 100 would move the left edge in by 100 and
// the right edge by as much, 200 in all. On other devices the inset is 0, and the vertical offsets
// stay as they are.
void CompactStorePopupPanel::SetupTablet() const
{
    Ui::RectTransform& target = *_ui.tabletViewOffsetTarget;
    const float inset = Native::IsTablet() ? _ui.tabletViewLeftRightOffset : 0;
    target.SetOffsets(target.OffsetMin().WithX(inset), target.OffsetMax().WithX(-inset));
}

void CompactStorePopupPanel::CloseStorePopup(Callback onCloseStoreCallback)
{
    // The member is emptied before the call, so a second close doesn't run the callback again. It
    // runs before the panel starts to hide, while the argument is passed on to `HidePanel`.
    if (const Callback onClose = std::exchange(_onCloseCallback, {}))
        onClose();
    AdVisibilityBanManager::RemoveBanOnBanners(_popupOnScreenBan);
    // Also the store over the results, where only the goods' flight shows what was bought and gives the input back.
    HidePanel(std::move(onCloseStoreCallback));
}

Ref<CompactStorePopupPanel> BuildCompactStorePanel(Ui::Node parent)
{
    constexpr float ListHeight = 1280;
    const auto dialog = Kit::Dialog(parent, "CompactStore", Localized("store_title", "Store"), {.width = 1020});
    // The packs have rims of their own, so they may reach into the card's margins.
    const Ui::Node list =
        dialog.body.Child("List").Height(ListHeight).Child().Fill({.left = -24, .right = -24, .bottom = -20});
    // The inset for tablets applies to the dialog's window, so the title and the close button move
    // in along with the list.
    return dialog.root.Add<CompactStorePopupPanel>({
        .panel = DialogPanel(dialog),
        .storeView = BuildStoreList(list, StoreHost::Dialog),
        .closeButton = dialog.close,
        .tabletViewOffsetTarget = dialog.window,
    });
}

}
