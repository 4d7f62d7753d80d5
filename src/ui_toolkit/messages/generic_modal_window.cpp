/*
 * Fills a modal window from a `GenericModal` and shows or hides it by switching its canvas.
 * `ShowModal` overwrites the texts, the picture and the five choices before it enables the canvas;
 * a tap then runs the action stored in the choice. Confirm, decline and the first alternate close
 * the window afterwards, while the second alternate and the top right button leave it open.
 */
#include "ui_toolkit/messages/generic_modal_window.h"

#include "kit/kit.h"

namespace Tumbletile
{

namespace
{

using Choice = GenericModalWindow::Choice;

// With `needsAction` a text alone does not show the button. That suits the two buttons that do not
// close the window, where a tap without an action would do nothing. So the text "Later" with no
// action shows `decline`, but not `alternate2`. The stored action is replaced even by an empty
// one, so none is left from an earlier record.
void Offer(Choice& choice, const std::string& text, const std::function<void()>& action, bool needsAction)
{
    choice.button->Owner()->SetActive(action || (!needsAction && !text.empty()));
    choice.text->SetText(text);
    choice.action = action;
}

Choice BuildChoice(Ui::Node parent, std::string name, Tone tone, Vector2 size = Kit::ButtonSize::Medium)
{
    const auto button = Kit::Button(parent, std::move(name), tone, " ", {.size = size});
    return {.button = button, .text = button.label};
}

}

void GenericModalWindow::OnCreate()
{
    Close();
    Ui::RectTransform::Of(*Owner()).SetAnchoredPosition({});
    _ui.confirm.button->OnClick.Add(this, &GenericModalWindow::OnConfirm);
    _ui.decline.button->OnClick.Add(this, &GenericModalWindow::OnDecline);
    _ui.alternate.button->OnClick.Add(this, &GenericModalWindow::OnAlternate);
    _ui.alternate2.button->OnClick.Add(this, &GenericModalWindow::OnAlternate2);
    _ui.topRight.button->OnClick.Add(this, [this] { Run(_ui.topRight); });
}

void GenericModalWindow::ShowModal(const GenericModal& modal)
{
    // The top right button sits in the header, so its action keeps the header on even without a
    // title.
    _ui.headerArea->SetActive(!modal.title.empty() || modal.topRightButtonAction);
    _ui.title->SetText(modal.title);
    Offer(_ui.topRight, modal.topRightButtonText, modal.topRightButtonAction, true);

    _ui.contentArea->SetActive(!modal.info.empty() || modal.sprite);
    _ui.image->SetSprite(modal.sprite);
    _ui.image->Owner()->SetActive(static_cast<bool>(modal.sprite));
    _ui.info->SetText(modal.info);

    Offer(_ui.confirm, modal.confirmText, modal.confirmAction, false);
    Offer(_ui.decline, modal.declineText, modal.declineAction, false);
    Offer(_ui.alternate, modal.alternateText, modal.alternateAction, false);
    Offer(_ui.alternate2, modal.alternateText2, modal.alternateAction2, true);
    _ui.canvas->SetEnabled(true);
}

// By value, since the action may show another record and so replace itself.
void GenericModalWindow::Run(Choice choice)
{
    if (choice.action)
        choice.action();
}

void GenericModalWindow::RunAndClose(const Choice& choice)
{
    Run(choice);
    Close();
}

Ref<GenericModalWindow> BuildGenericModalWindow(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "GenericModalWindow", {}, {.closable = false, .popIn = false});
    const Ui::Node header = dialog.body.Row({.spacing = 24});
    const Ui::Node title = Kit::Heading(header, {}).Grow();
    const Ui::Node content = Kit::Well(dialog.body);
    const Ui::Node image = Kit::Icon(content, {}, 220);
    // The initializers run in the order written, so they also fix the order in which the four
    // choices are added to the dialog's body.
    return dialog.root.Add<GenericModalWindow>({
        .canvas = dialog.root.Add<Ui::Canvas>(),
        .headerArea = header,
        .contentArea = content,
        .title = title,
        .info = Kit::Body(content, {}),
        .image = image,
        .topRight = BuildChoice(header, "ModalTopRight", Tone::Card, Kit::ButtonSize::Small),
        .confirm = BuildChoice(dialog.body, "ModalConfirm", Tone::Go),
        .decline = BuildChoice(dialog.body, "ModalDecline", Tone::Danger),
        .alternate = BuildChoice(dialog.body, "ModalAlternate", Tone::Calm),
        .alternate2 = BuildChoice(dialog.body, "ModalAlternate2", Tone::Calm),
    });
}

}
