#include "ui_toolkit/modals/modals_controller.h"

#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

void ModalsController::RequestConfirmationPromptHandler(std::string_view titleKey, std::string_view textKey,
                                                        const Sprite& img,
                                                        const std::vector<ConfirmationOption>& confOptions,
                                                        ZqConfirmationPrompt::ResponseCallback responseCallback)
{
    if (const auto controller = Instance(); controller && controller->IsActiveAndEnabled())
    {
        const auto prompt =
            Instantiate(controller->_wiring.confirmationPromptTemplate, controller->_wiring.modalsParent);
        prompt->Prompt(LocalizationController::Get(titleKey), LocalizationController::Get(textKey), img, confOptions,
                       std::move(responseCallback));
    }
    else if (responseCallback)
        responseCallback(ConfirmationOption::Cancel);
}

}
