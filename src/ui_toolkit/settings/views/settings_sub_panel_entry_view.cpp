#include "ui_toolkit/settings/views/settings_sub_panel_entry_view.h"

#include "ui_toolkit/audio/button_sounds.h"
#include "ui_toolkit/settings/entries/settings_action_entry.h"
#include "ui_toolkit/settings/settings_sub_panel.h"

namespace Tumbletile
{

void SettingsSubPanelEntryView::Open()
{
    PlayActionButtonSound();
    _host.subPanelParent->AddSubPanel(EntryAs<SettingsSubPanelEntry>().subPanelTemplate, _subPanel);
}

}
