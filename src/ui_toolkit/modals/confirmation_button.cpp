/*
 * Ties one answer of a prompt to a button: a click passes the option on to the callback given to
 * `Init`. `Init` comes before `UpdateText`, which builds its default key from the stored name.
 */
#include "ui_toolkit/modals/confirmation_button.h"

#include "kit/buttons.h"
#include "runtime/strings.h"

namespace Tumbletile
{

void ConfirmationButton::Init(ConfirmationOption option, std::function<void(ConfirmationOption)> confirmationCallback,
                              bool isDefault)
{
    _id = EnumName(option);
    Owner()->SetName("btn " + _id);
    _ui.button->OnClick.Add([option, confirmationCallback] { confirmationCallback(option); });
    SetDefault(isDefault);
}

void ConfirmationButton::UpdateText(const std::string& textOverride) const
{
    // Without an override, `Accept` looks up "zq_button_accept" and passes "Accept" as the second
    // argument. An override is passed as both arguments.
    if (textOverride.empty())
        _ui.txt->SetLocalizationKey("zq_button_" + Strings::ToLower(_id), _id);
    else
        _ui.txt->SetLocalizationKey(textOverride, textOverride);
}

Ref<ConfirmationButton> BuildConfirmationButton(Ui::Node parent, ConfirmationOption option)
{
    using enum ConfirmationOption;
    // `None`, `Cancel`, `Decline`, `No` and `Close` fall through to the calm tone.
    const bool agrees = option == Accept || option == OK || option == Yes || option == Continue;
    const auto button =
        Kit::Button(parent, "Answer", agrees ? Tone::Go : Tone::Calm, EnumName(option), {.size = {350, 136}});
    return button.Add<ConfirmationButton>({.button = button, .txt = button.label.Add<LocalizedRichText>()});
}

}
