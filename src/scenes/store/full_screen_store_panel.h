/*
 * Declares the full-page store panel, which owns its banner ban and is the close handler for the
 * StorePopup it hosts. Closing has two paths: the public CloseStorePopup, and a private handler
 * for the player's own press.
 */
#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/ui/node.h"
#include "scenes/interfaces/store_popup_handler.h"
#include "scenes/store/store_open_origin.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class StorePopup;

/// The store of the edition that has no footer.
class FullScreenStorePanel final : public PanelWithBackground, public IStorePopupHandler
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<StorePopup> storePopup;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Label> coinsText;
    };

    explicit FullScreenStorePanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void ShowFullScreenStorePanel(StoreOpenOrigin origin);
    void CloseStorePopup(Callback onClosed) override;

    void OnCreate() override;

private:
    void OnClosedByPlayer();

    Wiring _ui;
    // Kept from the opening, because the offer made after the player closes the page needs it.
    StoreOpenOrigin _storeOpenOrigin = StoreOpenOrigin::None;
    AdVisibilityBan _adVisibilityBan{"FullScreenStorePanel"};
};

Ref<FullScreenStorePanel> BuildFullScreenStorePanel(Ui::Node parent);

}
