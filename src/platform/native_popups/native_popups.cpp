/*
 * Builds the description of a dialog and hands it to the device's alert service. The shorter
 * Notify forms fill in a title and button text and end in the longest one. Nothing is returned to
 * the caller; what the player chose arrives through the callbacks.
 */
#include "platform/native_popups/native_popups.h"

#include "device/dialogs/native_alert.h"
#include "engine/host/application.h"
#include "kit/text.h"

namespace Tumbletile::NativePopups
{

using Device::NativeAlert;

void Notify(const std::string& message)
{
    Notify("", message, "OK");
}

void Notify(const std::string& message, Callback onButtonClicked)
{
    // The button text is resolved anew on each call.
    Notify(Application::ProductName(), message, Localized("ok", "OK").Resolve(), std::move(onButtonClicked));
}

void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
            Callback onButtonClicked)
{
    // The inner braces pair the positive button's text with its callback. The negative button is
    // left at its default.
    NativeAlert::Get().ShowAlert({title, message, {buttonText, std::move(onButtonClicked)}});
}

void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
              Callback onPositiveButtonClicked, const std::string& negativeButtonText, Callback onNegativeButtonClicked)
{
    NativeAlert::Get().ShowAlert({
        .title = title,
        .message = message,
        .positive = {positiveButtonText, std::move(onPositiveButtonClicked)},
        .negative = {negativeButtonText, std::move(onNegativeButtonClicked)},
    });
}

// The positive button's text and callback are separate fields here, unlike in Question, because
// this callback takes a string.
void Input(const std::string& title, const std::string& message, const std::string& hint,
           const std::string& positiveButtonText, std::function<void(const std::string&)> onPositiveButtonClicked,
           const std::string& negativeButtonText, Callback onNegativeButtonClicked)
{
    NativeAlert::Get().ShowInput({
        .title = title,
        .message = message,
        .hint = hint,
        .positiveText = positiveButtonText,
        .onPositive = std::move(onPositiveButtonClicked),
        .negative = {negativeButtonText, std::move(onNegativeButtonClicked)},
    });
}

}
