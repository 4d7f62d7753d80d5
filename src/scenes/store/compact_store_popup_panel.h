/*
 * Declares a panel that hosts a StorePopup list and is also the IStorePopupHandler through which a
 * store can be closed. Its Wiring carries the built nodes, and the callback given to Show is kept
 * in a member until closing.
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

/// The small store that opens over any screen when coins are short.
class CompactStorePopupPanel final : public PanelWithBackground, public IStorePopupHandler
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<StorePopup> storeView;
        Ref<Ui::Button> closeButton;
        Ref<Ui::RectTransform> tabletViewOffsetTarget;
        float tabletViewLeftRightOffset = 175;
    };

    // The base class is built before _ui, so it reads wiring.panel before the move takes the rest.
    explicit CompactStorePopupPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// The callback runs once, as the panel starts to close.
    void Show(StoreOpenOrigin origin, bool isExpand, Callback onCloseCallback);

    void CloseStorePopup(Callback onCloseStoreCallback) override;

    void OnCreate() override;

private:
    void SetupTablet() const;

    Wiring _ui;
    AdVisibilityBan _popupOnScreenBan{"Compact Store View On Screen"};
    Callback _onCloseCallback;
};

Ref<CompactStorePopupPanel> BuildCompactStorePanel(Ui::Node parent);

}
