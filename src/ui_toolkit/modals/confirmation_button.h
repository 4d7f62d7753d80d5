#pragma once

#include "engine/ui/node.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/enum_names.h"

namespace Tumbletile
{

enum class ConfirmationOption
{
    None = 8192,
    Cancel = 4096,
    Accept = 1,
    OK = 2,
    Yes = 4,
    Continue = 8,
    Decline = 16,
    No = 32,
    Close = 64,
};
TUMBLETILE_ENUM_NAMES(ConfirmationOption, None, Cancel, Accept, OK, Yes, Continue, Decline, No, Close);

/// One answer of a confirmation prompt.
class ConfirmationButton final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> button;
        Ref<LocalizedRichText> txt;
    };

    explicit ConfirmationButton(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The option's name.
    const std::string& ID() const { return _id; }
    const Ref<Ui::Button>& Button() const { return _ui.button; }

    /// A reused button keeps the callback and the default mark of its first `Init`.
    void Init(ConfirmationOption option, std::function<void(ConfirmationOption)> confirmationCallback, bool isDefault);

    /// The prompt's look gives the default answer no mark of its own, so this changes nothing.
    void SetDefault([[maybe_unused]] bool isDefault) {}

    /// The override is a key or a plain text. Without one the button shows its option's own text.
    void UpdateText(const std::string& textOverride) const;

private:
    Wiring _ui;
    std::string _id;
};

/// Green for an answer that agrees, and blue for the others.
Ref<ConfirmationButton> BuildConfirmationButton(Ui::Node parent, ConfirmationOption option);

}
