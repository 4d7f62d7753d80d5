#pragma once

#include "ui_toolkit/settings/entries/settings_value_entry_abstract.h"

namespace Tumbletile
{

class SettingsSubPanel;

/// A row that does something when it is tapped. It stores nothing, and its value is the entry itself.
class SettingsActionEntry : public SettingsValueEntryAbstract<Ref<SettingsEntryAbstract>>
{
public:
    bool showArrow = true;

    Ref<SettingsEntryAbstract> LoadValue() override { return this; }

    void Fields(JsonFields& field) override
    {
        SettingsValueEntryAbstract::Fields(field);
        field("showArrow", showArrow);
    }

protected:
    void SaveValueAbstract(Ref<SettingsEntryAbstract>) override {}
};

/// A row that opens a sub-panel.
class SettingsSubPanelEntry : public SettingsActionEntry
{
public:
    explicit SettingsSubPanelEntry(Template<SettingsSubPanel> build) : subPanelTemplate(std::move(build)) {}

    Template<SettingsSubPanel> subPanelTemplate;
};

}
