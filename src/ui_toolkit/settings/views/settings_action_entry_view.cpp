/*
 * Wires an action row: the entry decides whether the arrow shows, and the click sound is added
 * ahead of the action's own handler.
 */
#include "ui_toolkit/settings/views/settings_action_entry_view.h"

#include "ui_toolkit/audio/button_sounds.h"
#include "ui_toolkit/settings/entries/settings_action_entry.h"

namespace Tumbletile
{

void SettingsActionEntryView::Setup()
{
    _arrow->SetActive(EntryAs<SettingsActionEntry>().showArrow);
    if (_row.playSoundOnClick)
        _row.btn->OnClick.Add(PlayActionButtonSound);
    _row.btn->OnClick.Add(this, &SettingsActionEntryView::OnButtonClicked);
}

}
