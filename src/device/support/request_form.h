#pragma once

#include "device/support/support_desk.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/node.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "kit/text.h"

namespace Tumbletile::Device
{

/// The support desk's contact form: it checks what the player wrote, sends it and tells how that went. A game says what
/// the form starts with and what the request holds.
class RequestForm : public Component
{
public:
    struct Field
    {
        Ref<SceneObject> row;
        Ref<Ui::TextInput> input;
        Ref<Ui::Image> frame;
        Ref<SceneObject> validation;
    };

    struct Parts
    {
        Field name;
        Field email;
        Field message;
        Ref<Ui::Dropdown> categoryDropdown;
        Ref<Ui::Toggle> attachmentButton;
        Ref<Ui::Button> sendButton;
        /// Says that sending failed.
        Ref<SceneObject> feedbackToast;
        /// Covers the form when the request has gone.
        Ref<SceneObject> feedbackPanel;
        Ref<Ui::Button> doneButton;
    };

    /// Raised when the player leaves the thanks for a request.
    Event<> OnDone;

    /// Fills `root`, on which the form's component then goes.
    static Parts BuildParts(Ui::Node root);
    explicit RequestForm(Parts parts) : _parts(std::move(parts)) {}

    void Open(std::string message);
    void OnAttach() override;

protected:
    virtual void InitCreateRequestPanel() = 0;
    virtual SupportRequest CreateRequestWrapperObject(const std::string& userName, const std::string& email,
                                                      const std::string& message) = 0;

    /// Goes on when the form is closed meanwhile.
    Task<> Submit(SupportRequest request);
    void SetInputsEnabled(bool enabled) const;

    Parts _parts;

private:
    void Send();

    /// An answer to what an earlier opening sent leaves the form alone.
    int _opening = 0;
};

}
