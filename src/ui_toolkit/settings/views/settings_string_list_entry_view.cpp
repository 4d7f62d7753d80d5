#include "ui_toolkit/settings/views/settings_string_list_entry_view.h"

#include "ui_toolkit/settings/entries/settings_list_entries.h"

namespace Tumbletile
{

void SettingsStringListEntryView::RefreshValue()
{
    auto& entry = EntryAs<SettingsStringListEntry>();
    const int chosen = entry.IndexOf(entry.LoadValue());
    _dropDown->SetOptions(entry.options);
    _dropDown->SetValue(chosen);
}

}
