/*
 * Fills a popup from a `GenericModal` and opens it at the end of the frame. `EnablePanel`
 * overwrites the title, picture, message and button, so nothing of the previous message remains,
 * and stores the confirm action, which the button's handler passes to `HidePanel`.
 * `BuildGenericMessagePopup` creates the widgets and wires them to the component.
 */
#include "ui_toolkit/messages/generic_message_popup.h"

#include "engine/scene/waits.h"
#include "kit/kit.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

constexpr float AnimationSeconds = 0.1f;

// An empty fallback gives way to the plain text, so a record without localization still has words
// to show.
void Write(const Ref<Ui::Label>& label, const std::string& plain, const std::string& key, const std::string& fallback)
{
    Kit::SetText(label, Localized(key, fallback.empty() ? plain : fallback));
}

}

void GenericMessagePopup::OnCreate()
{
    PanelWithBackground::OnCreate();
    // Reads the member at click time, so the handler is added once and still gets the latest
    // record's action.
    _ui.confirmButton->OnClick.Add(this, [this] { HidePanel(_confirmAction, AnimationSeconds); });
}

void GenericMessagePopup::EnablePanel(const GenericModal& modal)
{
    // The plain title decides here: a record with only a title key gets no banner.
    _ui.titleBanner->SetActive(!modal.title.empty());
    Write(_ui.titleText, modal.title, modal.titleLocalizationKey, modal.titleLocalizationFallback);

    _ui.image->SetSprite(modal.sprite);
    _ui.image->Owner()->SetActive(static_cast<bool>(modal.sprite));

    _ui.messageText->Owner()->SetActive(!modal.info.empty());
    Write(_ui.messageText, modal.info, modal.infoLocalizationKey, modal.infoLocalizationFallback);

    // An action, a text or a key is enough: `NoUndosLeft` has only the key.
    _ui.confirmButton->Owner()->SetActive(modal.confirmAction || !modal.confirmText.empty() ||
                                          !modal.confirmTextLocalizationKey.empty());
    Write(_ui.confirmButtonText, modal.confirmText, modal.confirmTextLocalizationKey,
          modal.confirmTextLocalizationFallback);

    _confirmAction = modal.confirmAction;
    StartRoutine(OpenAtEndOfFrame());
}

Task<> GenericMessagePopup::OpenAtEndOfFrame()
{
    co_await EndOfFrame();
    ShowPanel(AnimationSeconds);
}

Ref<GenericMessagePopup> BuildGenericMessagePopup(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "GenericMessagePopup", " ", {.closable = false});
    const Ui::Node image = Kit::Icon(dialog.body, {}, 260);
    const Ui::Node message = Kit::Body(dialog.body, {});
    const auto confirm = Kit::Button(dialog.body, "MessageConfirm", Tone::Go, Localized("ok", "OK"));
    confirm.With<Kit::BackKeyShortcut>();
    return dialog.root.Add<GenericMessagePopup>({
        .panel = DialogPanel(dialog),
        .titleBanner = dialog.title->Parent(),
        .titleText = dialog.title,
        .image = image,
        .messageText = message,
        .confirmButton = confirm,
        .confirmButtonText = confirm.label,
    });
}

}
