#pragma once

#include "engine/ui/button.h"
#include "platform/localization/localized_rich_text.h"

namespace Tumbletile
{

/// The title, the back button and the secondary button, which the settings window shares with its sub-panels. A button
/// that is given no action is hidden.
class SettingsTopBar final : public Component
{
public:
    using Action = std::function<void()>;

    struct Wiring
    {
        Ref<Ui::Button> btnBack;
        Ref<Ui::Button> btnSecondary;
        Ref<LocalizedRichText> txtSecondaryButton;
        Ref<LocalizedRichText> txtTitle;
    };

    explicit SettingsTopBar(Wiring wiring) : _ui(std::move(wiring)) {}

    void TakeControl(const std::optional<std::string>& title, Action onBtnSecondaryClicked,
                     std::string btnSecondaryTitle, Action onBackButtonClicked) const;

    /// Without a key the title stays.
    void SetTitle(const std::optional<std::string>& titleKey) const;
    void SetSecondaryButton(std::string titleKey, Action onClick) const;
    void SetBtnBack(Action onClick) const;

private:
    Wiring _ui;
};

}
