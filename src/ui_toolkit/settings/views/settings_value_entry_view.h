#pragma once

#include "ui_toolkit/settings/entries/settings_value_entry_abstract.h"
#include "ui_toolkit/settings/views/settings_entry_view.h"

namespace Tumbletile
{

/// A row whose control saves a value into its entry.
template <class T>
class SettingsValueEntryView : public SettingsEntryView
{
public:
    using SettingsEntryView::SettingsEntryView;

protected:
    virtual T GetCurrentValue() const = 0;

    SettingsValueEntryAbstract<T>& ValueEntry() const { return EntryAs<SettingsValueEntryAbstract<T>>(); }

    void Save()
    {
        ValueEntry().SaveValue(GetCurrentValue());
        _host.onEntryValueChanged(ValueEntry());
    }

    void AskForUserConsent(const std::function<void(bool)>& callback) const
    {
        ValueEntry().AskForUserConfirmation(*_host.questionProvider, callback);
    }
};

}
