#pragma once

#include <functional>
#include <string>

/// The platform's own dialog boxes. Callers pass texts that are already localized; any callback may be empty.
namespace Tumbletile::NativePopups
{

using Callback = std::function<void()>;

/// With no title, and an "OK" that is not localized.
void Notify(const std::string& message);

/// Titled with the product's name, and with a localized button.
void Notify(const std::string& message, Callback onButtonClicked);

void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
            Callback onButtonClicked = {});

void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
              Callback onPositiveButtonClicked, const std::string& negativeButtonText,
              Callback onNegativeButtonClicked);

void Input(const std::string& title, const std::string& message, const std::string& hint,
           const std::string& positiveButtonText, std::function<void(const std::string&)> onPositiveButtonClicked,
           const std::string& negativeButtonText, Callback onNegativeButtonClicked);

}
