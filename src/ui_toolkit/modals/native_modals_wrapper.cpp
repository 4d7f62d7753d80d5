/*
 * Translates the fields of a question or an alert and hands them to the platform's dialog. The two
 * buttons of a question become true and false for its single callback.
 */
#include "ui_toolkit/modals/native_modals_wrapper.h"

#include "platform/localization/localization_controller.h"
#include "platform/native_popups/native_popups.h"

namespace Tumbletile
{

void NativeModalsWrapper::Question(QuestionFields fields, std::function<void(bool)> callback)
{
    const QuestionFields texts = fields.Translated();
    // Both lambdas hold their own copy of the callback, since either button may be the one that
    // answers.
    NativePopups::Question(
        texts.title, texts.body, texts.buttonPositive, [callback] { callback(true); }, texts.buttonNegative,
        [callback] { callback(false); });
}

void NativeModalsWrapper::Alert(AlertFields fields, std::function<void()> callback)
{
    NativePopups::Notify(LocalizationController::Get(fields.title), LocalizationController::Get(fields.body),
                         LocalizationController::Get(fields.buttonText), std::move(callback));
}

}
