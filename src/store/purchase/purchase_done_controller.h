#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/ui/node.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// Tells the player how a purchase went.
class PurchaseDoneController final : public PanelWithBackground
{
public:
    struct Message
    {
        Ref<SceneObject> popup;
        Ref<Ui::Button> okButton;
    };

    struct Wiring
    {
        PanelSetup panel;
        Message success;
        Message fail;
        Message restore;
    };

    explicit PurchaseDoneController(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Show(bool isSuccess);
    /// The callback runs once, when the panel has closed.
    void Show(Callback callbackOnHide, bool isSuccess);

    void OnCreate() override;

private:
    void Hide();

    Wiring _ui;
    AdVisibilityBan _purchaseDone{"PurchaseDone"};
    Callback _callbackOnHideAction;
};

/// It shows itself at the meta-game's two purchase-result events.
Ref<PurchaseDoneController> BuildPurchaseDone(Ui::Node parent);

}
