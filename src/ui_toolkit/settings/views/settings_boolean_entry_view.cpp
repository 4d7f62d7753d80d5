/*
 * Flips the switch of a row when the player taps it and agrees, then saves the new state.
 */
#include "ui_toolkit/settings/views/settings_boolean_entry_view.h"

#include "ui_toolkit/audio/button_sounds.h"

namespace Tumbletile
{

void SettingsBooleanEntryView::SetInteractable(bool interactable)
{
    SettingsValueEntryView::SetInteractable(interactable);
    _toggle->SetInteractable(interactable);
}

void SettingsBooleanEntryView::OnClicked()
{
    PlayActionButtonSound();
    AskForUserConsent([self = Ref(this)](bool agreed) {
        // The answer can come after the row is gone, so `self` is tested before use.
        if (!agreed || !self)
            return;
        // Has to come before `Save`, because `GetCurrentValue` reads the switch.
        self->_toggle->SetIsOn(!self->_toggle->IsOn());
        self->Save();
    });
}

}
