/*
 * Sets the title and the two buttons of the top bar for its current user, the window or a
 * sub-panel. Both buttons go through `SetListener`, which shows a button that has an action, hides
 * one that has none, and replaces the action of the user before.
 */
#include "ui_toolkit/settings/settings_top_bar.h"

#include "engine/scene/scene_object.h"
#include "ui_toolkit/audio/button_sounds.h"

namespace Tumbletile
{

namespace
{

void SetListener(Ui::Button& button, SettingsTopBar::Action onClick)
{
    button.Owner()->SetActive(static_cast<bool>(onClick));
    if (!onClick)
        return;
    // The buttons are shared, so without this a tap would also run the previous user's action and
    // play the sound again.
    button.OnClick.Clear();
    button.OnClick.Add(PlayCloseButtonSound);
    button.OnClick.Add(std::move(onClick));
}

}

void SettingsTopBar::TakeControl(const std::optional<std::string>& title, Action onBtnSecondaryClicked,
                                 std::string btnSecondaryTitle, Action onBackButtonClicked) const
{
    SetTitle(title);
    SetBtnBack(std::move(onBackButtonClicked));
    SetSecondaryButton(std::move(btnSecondaryTitle), std::move(onBtnSecondaryClicked));
}

void SettingsTopBar::SetTitle(const std::optional<std::string>& titleKey) const
{
    if (titleKey)
        _ui.txtTitle->SetLocalizationKey(*titleKey, *titleKey);
}

void SettingsTopBar::SetSecondaryButton(std::string titleKey, Action onClick) const
{
    SetListener(*_ui.btnSecondary, std::move(onClick));
    _ui.txtSecondaryButton->SetLocalizationKey(titleKey, titleKey);
}

void SettingsTopBar::SetBtnBack(Action onClick) const
{
    SetListener(*_ui.btnBack, std::move(onClick));
}

}
