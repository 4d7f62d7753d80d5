#pragma once

#include "ui_toolkit/modals/confirmation_button.h"
#include "ui_toolkit/modals/question_provider.h"
#include "ui_toolkit/modals/zq_modal_window_popup.h"

namespace Tumbletile
{

/// Asks a question with any set of answers. Each question is answered once; closing the prompt answers `Cancel`.
class ZqConfirmationPrompt final : public ZqModalWindowPopup, public IQuestionProvider, public IAlertProvider
{
public:
    using ResponseCallback = std::function<void(ConfirmationOption)>;

    struct Wiring
    {
        Parts parts;
        ZqModalWindowPopupType popupType;
        Ref<Ui::Image> img;
        Ref<Ui::Label> txtBody;
    };

    explicit ZqConfirmationPrompt(const Wiring& wiring)
        : ZqModalWindowPopup(wiring.parts, wiring.popupType), _img(wiring.img), _txtBody(wiring.txtBody)
    {
    }

    /// The title and the body show as they are. There may be fewer overrides than options.
    void Prompt(std::string title, std::string body, const Sprite& sprite,
                const std::vector<ConfirmationOption>& options, ResponseCallback responseCallback,
                ConfirmationOption defaultOption = ConfirmationOption::None,
                const std::vector<std::string>& buttonsTextsOverride = {});

    void Question(QuestionFields fields, std::function<void(bool)> callback) override;
    void Alert(AlertFields fields, std::function<void()> callback) override;

protected:
    void OnCloseClicked() override { Answer(ConfirmationOption::Cancel); }

private:
    Ref<ConfirmationButton> ButtonFor(ConfirmationOption option, ConfirmationOption defaultOption);
    void Answer(ConfirmationOption option);

    Ref<Ui::Image> _img;
    Ref<Ui::Label> _txtBody;
    ResponseCallback _responseCallback;
    std::vector<Ref<ConfirmationButton>> _confButtons;
};

/// It destroys itself when it has closed, unless its settings are changed.
Ref<ZqConfirmationPrompt> BuildConfirmationPrompt(Ui::Node parent);

}
