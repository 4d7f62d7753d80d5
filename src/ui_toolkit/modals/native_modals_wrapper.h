#pragma once

#include "ui_toolkit/modals/question_provider.h"

namespace Tumbletile
{

/// Asks and alerts through the platform's own dialogs, taking every field as a localization key.
class NativeModalsWrapper final : public IQuestionProvider, public IAlertProvider
{
public:
    void Question(QuestionFields fields, std::function<void(bool)> callback) override;
    void Alert(AlertFields fields, std::function<void()> callback) override;
};

}
