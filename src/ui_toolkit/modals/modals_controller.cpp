/*
 * Connects code that needs an answer to the controllers that can show a prompt, through one static
 * event. A request is localized and raised there, and an enabled controller answers it by creating
 * a prompt under its own parent object.
 */
#include "ui_toolkit/modals/modals_controller.h"

#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

ModalsController::ConfirmationPromptHandler& ModalsController::RaiseConfirmationPromptHandler()
{
    // Built on the first call, so controllers and callers can come in either order.
    static ConfirmationPromptHandler event;
    return event;
}

void ModalsController::RequestConfirmationPromptHandler(std::string_view titleKey, std::string_view textKey,
                                                        const Sprite& img,
                                                        const std::vector<ConfirmationOption>& confOptions,
                                                        ZqConfirmationPrompt::ResponseCallback responseCallback,
                                                        ConfirmationOption defaultOption)
{
    // With no subscriber the callback would never run, so it gets `Cancel` here, before the method
    // returns.
    if (RaiseConfirmationPromptHandler().IsEmpty())
    {
        if (responseCallback)
            responseCallback(ConfirmationOption::Cancel);
        return;
    }
    RaiseConfirmationPromptHandler().Invoke(LocalizationController::Get(titleKey), LocalizationController::Get(textKey),
                                            img, confOptions, responseCallback, defaultOption);
}

void ModalsController::OnEnable()
{
    RaiseConfirmationPromptHandler().Add(this, &ModalsController::OnRaiseConfirmationPrompt);
}

void ModalsController::OnDisable()
{
    // The static event outlives the controller. A handler left behind would still be called, and
    // would keep `IsEmpty` false, so that the `Cancel` fallback above no longer ran.
    RaiseConfirmationPromptHandler().Remove(this, &ModalsController::OnRaiseConfirmationPrompt);
}

void ModalsController::OnRaiseConfirmationPrompt(const std::string& title, const std::string& text, const Sprite& img,
                                                 const std::vector<ConfirmationOption>& confOptions,
                                                 const ZqConfirmationPrompt::ResponseCallback& responseCallback,
                                                 ConfirmationOption defaultOption)
{
    const auto prompt = Instantiate(_wiring.confirmationPromptTemplate, _wiring.modalsParent);
    prompt->Prompt(title, text, img, confOptions, responseCallback, defaultOption);
}

}
