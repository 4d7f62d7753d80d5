/*
 * Shows a question with a variable set of answers and reports the one chosen. `Question` and
 * `Alert` narrow `Prompt` to a yes or no and to a single button. Buttons are created on demand and
 * kept for later prompts, and both their clicks and the close button end in `Answer`.
 */
#include "ui_toolkit/modals/zq_confirmation_prompt.h"

#include "engine/scene/template.h"
#include "kit/kit.h"
#include "ui_toolkit/modals/modal_template.h"

#include <utility>

namespace Tumbletile
{

void ZqConfirmationPrompt::Prompt(std::string title, std::string body, const Sprite& sprite,
                                  const std::vector<ConfirmationOption>& options, ResponseCallback responseCallback,
                                  ConfirmationOption defaultOption,
                                  const std::vector<std::string>& buttonsTextsOverride)
{
    _responseCallback = std::move(responseCallback);

    _buttons.clear();
    // Buttons of an earlier prompt are switched off rather than destroyed. After a `No` and `Yes`
    // question, an `OK` alert leaves those two inactive and adds a third.
    for (const auto& button : _confButtons)
        button->Owner()->SetActive(false);
    for (std::size_t index = 0; index < options.size(); ++index)
    {
        const Ref<ConfirmationButton> button = ButtonFor(options[index], defaultOption);
        button->Owner()->SetActive(true);
        // Options past the end of the overrides get an empty string, which selects their own text.
        button->UpdateText(index < buttonsTextsOverride.size() ? buttonsTextsOverride[index] : std::string());
        _buttons.push_back(button->Button());
    }

    SetTitle(std::move(title));
    _txtBody->SetText(std::move(body));
    _img->SetSprite(sprite);
    _img->Owner()->SetActive(static_cast<bool>(sprite));
    // `OnBeforeShow` decides from `_buttons` whether the button row is visible, so the list has to
    // be filled by now.
    Show();
}

void ZqConfirmationPrompt::Question(QuestionFields fields, std::function<void(bool)> callback)
{
    // Anything but `Yes` counts as false, including the `Cancel` that comes from closing the
    // prompt.
    const auto respond = [callback](ConfirmationOption answer) {
        if (callback)
            callback(answer == ConfirmationOption::Yes);
    };
    // Overrides are matched to options by position, so the negative text comes first, as `No`
    // does.
    Prompt(fields.title, fields.body, {}, {ConfirmationOption::No, ConfirmationOption::Yes}, respond,
           ConfirmationOption::None, {fields.buttonNegative, fields.buttonPositive});
}

void ZqConfirmationPrompt::Alert(AlertFields fields, std::function<void()> callback)
{
    // The answer is ignored: pressing `OK` and closing the prompt both run the callback.
    const auto respond = [callback](ConfirmationOption) {
        if (callback)
            callback();
    };
    Prompt(fields.title, fields.body, {}, {ConfirmationOption::OK}, respond, ConfirmationOption::None,
           {fields.buttonText});
}

Ref<ConfirmationButton> ZqConfirmationPrompt::ButtonFor(ConfirmationOption option, ConfirmationOption defaultOption)
{
    // A button found here skips `Init`, which would add a second click handler to it.
    for (const auto& button : _confButtons)
    {
        if (button->ID() == EnumName(option))
            return button;
    }
    const Ref<ConfirmationButton> button = Instantiate(BuildConfirmationButton, _buttonsParent, option);
    button->Init(option, [this](ConfirmationOption answer) { Answer(answer); }, option == defaultOption);
    return _confButtons.emplace_back(button);
}

void ZqConfirmationPrompt::Answer(ConfirmationOption option)
{
    // Taking the callback out first means a second click finds none and reports nothing.
    const ResponseCallback respond = std::exchange(_responseCallback, {});
    // Hiding comes before the callback, so a callback that prompts again on this window does not
    // have its new question hidden.
    Hide();
    if (respond)
        respond(option);
}

Ref<ZqConfirmationPrompt> BuildConfirmationPrompt(Ui::Node parent)
{
    ModalFrame frame = BuildModalFrame(parent, "ConfirmationPrompt");
    const Ui::Node card = Kit::Card(frame.inner);
    const auto banner = Kit::Banner(card, {}, Tone::Calm, {620, 150});
    banner.IgnoreLayout().At(Ui::Anchor::Top, {0, 66});
    card.Gap(16);
    const Ui::Node content = card.Row({.spacing = 32}).Grow();
    const Ui::Node image = Kit::Icon(content, {}, 200);
    const Ui::Node body = Kit::Body(content, {}).Grow();

    frame.setup.txtTitle = banner.label;
    frame.setup.btnClose =
        Kit::CloseButton(card, "PromptClose").IgnoreLayout().CenterAt(Ui::Anchor::TopRight, {-38, -34});
    frame.setup.settings.destroyOnClose = true;
    // The row's height of 136 equals the height `BuildConfirmationButton` gives its buttons.
    return frame.root.Add<ZqConfirmationPrompt>({
        .parts = {.window = frame.setup, .panel = card, .buttonsParent = card.Row({.spacing = 24}).Height(136)},
        .popupType = ZqModalWindowPopupType::Center,
        .img = image,
        .txtBody = body,
    });
}

}
