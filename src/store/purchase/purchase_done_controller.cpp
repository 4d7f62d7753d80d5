/*
 * Tells the player the result of a purchase in one of several messages that share a panel and its
 * dimmed background. `BuildPurchaseDone` builds the messages, adds the controller and subscribes
 * it to the two result events, which lead to the two forms of `Show`. `Hide`, reached from a
 * message's button, closes the panel, hands over the waiting callback and lifts the ban on banners
 * that `Show` placed.
 */
#include "store/purchase/purchase_done_controller.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/events/meta_game_events.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

struct MessageLook
{
    const char* name;
    Tone tone;
    const char* icon;
    Kit::Text title;
    Kit::Text text;
};

// The dialog has no dimming, pop-in or close button of its own, as the panel around it brings the
// background and the showing. The OK button is therefore the way out, and the back key is tied to
// it too.
PurchaseDoneController::Message BuildMessage(Ui::Node parent, const MessageLook& look)
{
    const auto dialog = Kit::Dialog(parent, look.name, look.title,
                                    {.tone = look.tone, .closable = false, .width = 860, .dim = false, .popIn = false});
    const auto well = Kit::Well(dialog.body);
    Kit::Glow(well, 420);
    Kit::Icon(well, look.icon, 250);
    Kit::Body(dialog.body, look.text);
    const auto ok = Kit::Button(dialog.body, "PurchaseOk", Tone::Go, Localized("ok", "OK"));
    return {.popup = dialog.root, .okButton = ok.With<Kit::BackKeyShortcut>()};
}

}

void PurchaseDoneController::OnCreate()
{
    PanelWithBackground::OnCreate();
    // The messages start hidden, so that the panel opens with only the one that `Show` picks.
    // Copying a `Message` here copies its references, so the handlers land on the real buttons.
    for (const Message& message : {_ui.restore, _ui.fail, _ui.success})
    {
        message.popup->SetActive(false);
        message.okButton->OnClick.Add(this, &PurchaseDoneController::Hide);
    }
}

void PurchaseDoneController::Show(bool isSuccess)
{
    DezAudioManager::Get()->PopupOpenButtonPressed();
    // Both are set on each call, so the message of an earlier result never stays up beside the new
    // one.
    _ui.success.popup->SetActive(isSuccess);
    _ui.fail.popup->SetActive(!isSuccess);
    ShowPanel();
    AdVisibilityBanManager::AddBanOnBanners(_purchaseDone);
}

void PurchaseDoneController::Show(Callback callbackOnHide, bool isSuccess)
{
    Show(isSuccess);
    // Kept until `Hide`, which takes it.
    _callbackOnHideAction = std::move(callbackOnHide);
}

void PurchaseDoneController::Hide()
{
    DezAudioManager::Get()->CloseButtonPressed();
    // The exchange empties the member as it passes the callback on, so a later `Show` without a
    // callback cannot run this one again.
    HidePanel(std::exchange(_callbackOnHideAction, {}));
    AdVisibilityBanManager::RemoveBanOnBanners(_purchaseDone);
}

Ref<PurchaseDoneController> BuildPurchaseDone(Ui::Node parent)
{
    const Ui::Node root = parent.Child("PurchaseDone");
    const Ui::Node dim = Kit::Dim(root);
    const Ui::Node messages = root.Child("Messages");
    // The messages are built while the wiring is filled in, so they exist by the time the
    // controller is constructed.
    const auto panel = root.Add<PurchaseDoneController>({
        .panel = CustomPanel(root, messages, dim),
        .success = BuildMessage(messages, {"PurchaseSucceeded", Tone::Go, "icons/gift",
                                           Localized("purchase_success_title", "Thank you!"),
                                           Localized("purchase_success", "Your purchase is complete. Enjoy!")}),
        .fail = BuildMessage(messages, {"PurchaseFailed", Tone::Danger, "icons/warning",
                                        Localized("purchase_fail_title", "No purchase"),
                                        Localized("purchase_fail", "The purchase was not completed.")}),
        .restore = BuildMessage(messages, {"PurchaseRestored", Tone::Calm, "icons/tick",
                                           Localized("purchase_restore_title", "Welcome back!"),
                                           Localized("purchase_restore", "Your purchases have been restored.")}),
    });

    MetaGameEvents& events = MetaGameEvents::Get();
    Listen(root, events.onProductPurchaseSucceedOrFailedPopup, panel,
           [panel](bool isSuccess) { panel->Show(isSuccess); });
    Listen(root, events.onActionProductPurchaseSucceedOrFailedPopup, panel,
           [panel](const BasePanel::Callback& onHide, bool isSuccess) { panel->Show(onHide, isSuccess); });
    return panel;
}

}
