#include "ui_toolkit/modals/question_provider.h"

#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

QuestionFields QuestionFields::Translated() const
{
    return {
        .title = LocalizationController::Get(title),
        .body = LocalizationController::Get(body),
        .buttonPositive = LocalizationController::Get(buttonPositive),
        .buttonNegative = LocalizationController::Get(buttonNegative),
    };
}

}
